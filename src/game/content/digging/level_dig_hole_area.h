#pragma once

#include "game/behaviours/spawners/level_spawner_in_random_locations.h"
#include "game/content/digging/level_dig_area.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelContainerArea;

/// A patch of plants that a random-location spawner hides. Dug once, it turns into a hole that may hold a coin, some
/// poop or a crystal.
class LevelDigHoleArea : public LevelDigArea, public ILevelSpawnInRandomLocationTarget {
  ENGINE_TYPE(LevelDigHoleArea);

 public:
  // Out of 100, and 100 itself: up to this roll a dig finds the thing, past the one before.
  static constexpr int kNothingRoll = 20;
  static constexpr int kCoinRoll = 60;
  static constexpr int kPoopRoll = 90;

  void Init(LevelSpawnerInRandomLocations& spawner, int locationIndex) override;
  void SetInteracted() override;
  void OnShovelDig() override;
  void SyncState();
  /// What a dig with this roll finds; none for nothing.
  const PDPrefabReference* GetFindForRoll(int roll) const;

 protected:
  void OnCreate() override;
  void OnSetPersistentData() override { SyncState(); }

 private:
  void LiftFindsOut();
  void PutFindsBack();

  // Settings
  Ref<SpriteRenderer> _plants;
  Ref<SceneObject> _hole;
  Ref<LevelContainerArea> _containerArea;
  PDPrefabReference _coinPrefab;
  PDPrefabReference _poopPrefab;
  PDPrefabReference _crystalPrefab;

  std::vector<Ref<LevelItem>> _containerAreaLevelItems;
  Ref<LevelSpawnerInRandomLocations> _mySpawner;
  int _index = 0;
};

}  // namespace game
