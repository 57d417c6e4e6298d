#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/world/hunts/scavenger_hunt_type_data.h"

namespace game {

class LevelItem;
class ScavengerHuntTypeHandler;

struct ScavengerHuntItemHandlerPD {
  std::string gameGuid;
  int spawnerId = 0;

  ENGINE_RECORD(ScavengerHuntItemHandlerPD, gameGuid, spawnerId);
};

/// On every item of a hunt: it belongs to one game, and vanishes when that game ends. One that is left over from an
/// earlier game, or that came from anywhere but the hunt, is gone as soon as it appears.
class ScavengerHuntItemHandler : public Component, public IHasPersistentData, public ILevelSpawnDuringGameplay {
  ENGINE_TYPE(ScavengerHuntItemHandler);

 public:
  /// The spawn point that it came from; 0 for the treetop's box.
  int SpawnerID = 0;

  void SetTypeHandler(const Shared<ScavengerHuntTypeHandler>& handler);
  const std::string& GetGameGuid() const { return _gameGuid; }

  void OnSpawnDuringGameplay() override { InitIfNeeded(); }
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void InitIfNeeded();
  void OnBeginDrag();
  void Remove(bool withVanishEffect);

  // Settings
  ScavengerHuntType _scavengerHuntType = ScavengerHuntType::None;

  Shared<ScavengerHuntTypeHandler> _handler;
  std::string _gameGuid;
  bool _didInit = false;
  Ref<LevelItem> _levelItem;
};

}  // namespace game
