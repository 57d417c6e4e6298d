#pragma once

#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/areas/level_entity.h"
#include "game/level/areas/special/level_kill_area.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

class Level1DDropArea;
class LevelSpawner;

struct LevelGachaponMachineCapsulePD {
  std::string spritePath;

  ENGINE_RECORD(LevelGachaponMachineCapsulePD, spritePath);
};

struct LevelGachaponMachineToyPD {
  std::string spritePath;

  ENGINE_RECORD(LevelGachaponMachineToyPD, spritePath);
};

/// A capsule-toy machine. Each coin in its slot turns the handle once and drops a capsule into the tray. Only the
/// newest few capsules stay about.
class LevelGachaponMachine : public LevelEntity {
  ENGINE_TYPE(LevelGachaponMachine);

 public:
  static constexpr int MAX_CAPSULES = 3;

  void OnCoinInSlot();

 private:
  void SpawnCapsule();

  // Settings
  /// The crank, which turns about its own origin.
  Ref<SceneObject> _handle;
  Ref<Level1DDropArea> _capsuleDropArea;
  Ref<LevelSpawner> _spawner;
  PDPrefabReference _prefab;
  Ref<SceneObject> _spawnPoint;
  Ref<GameSoundPlayer> _soundPlayer;
};

/// Where the coin goes in. It swallows what its conditions let through, and starts the machine.
class LevelGachaponMachineCoinSlot : public LevelKillArea {
  ENGINE_TYPE(LevelGachaponMachineCoinSlot);

 protected:
  void OnPostKillItem(LevelItem& item) override;
  Vector2 GetTweenDestinationOffset() const override { return {0, -0.5f}; }

 private:
  // Settings
  Ref<LevelGachaponMachine> _gachaponMachine;
};

/// A capsule from the machine, in one of three colours.
class LevelGachaponMachineCapsule : public LevelItem {
  ENGINE_TYPE(LevelGachaponMachineCapsule);

 public:
  /// Picks its colour.
  void Init();
  const std::string& GetSpritePath() const { return _spritePath; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void GetAndSetSprite();

  std::string _spritePath;
};

/// A little toy that takes one of six looks when it is made during play. One placed in a scene keeps its own.
class LevelGachaponMachineToy : public LevelItem, public ILevelSpawnDuringGameplay {
  ENGINE_TYPE(LevelGachaponMachineToy);

 public:
  void OnSpawnDuringGameplay() override;
  const std::string& GetSpritePath() const { return _spritePath; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void GetAndSetSprite();

  std::string _spritePath;
};

}  // namespace game
