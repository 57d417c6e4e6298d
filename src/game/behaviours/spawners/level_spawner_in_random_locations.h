#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/records/spawner_records.h"

namespace game {

class LevelSpawnerInRandomLocations;

/// Something hidden, which tells its spawner when it has been found.
class ILevelSpawnInRandomLocationTarget {
 public:
  virtual ~ILevelSpawnInRandomLocationTarget() = default;

  virtual void Init(LevelSpawnerInRandomLocations& spawner, int locationIndex) = 0;
  virtual void SetInteracted() = 0;
};

/// Hides a number of things among more locations. The things are not saved: each visit makes those again that still
/// wait, and hides new ones for those that were found.
class LevelSpawnerInRandomLocations : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelSpawnerInRandomLocations);

 public:
  void SetLocationInteracted(int index);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  using LocationState = LevelSpawnerInRandomLocationsPD::LocationState;

  void OnCreate() override;
  void OnLevelPrePostInit();
  void ShuffleLocations();
  void SpawnAt(int index);

  // Settings
  int _numberOfItemsToSpawn = 0;
  Ref<SceneObject> _prefab;
  std::vector<Ref<SceneObject>> _locations;

  /// One for each location.
  std::vector<LocationState> _locationsStates;
  /// The locations that have not had their turn, next first.
  std::vector<int> _indexs;
};

}  // namespace game
