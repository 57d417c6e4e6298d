#pragma once

#include "game/behaviours/spawners/level_spawn.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

/// Makes copies of templates up to its caller's cap, and remembers which are its own from visit to visit.
class LevelSpawner : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelSpawner);

 public:
  /// When a copy is destroyed, for whatever reason.
  Event<LevelSpawner&, LevelSpawn&> OnSpawnRemovedAction;

  /// At the cap this gives null, unless `useFifo` lets it take back the oldest copy. That one vanishes, or is left to
  /// `onFifo` if there is one.
  Ref<LevelSpawn> TryInstantiate(Ref<LevelSpawn> prefab, Vector2 position, Ref<SceneObject> parent, int maxInstances,
                                 bool useFifo, bool forceCircleShapeOnVanish = false,
                                 const std::function<void(LevelSpawn&)>& onFifo = {});
  void RemoveSpawn(LevelSpawn& spawn);

  /// Oldest first.
  const std::vector<Ref<LevelSpawn>>& GetInstances() const { return _instances; }
  int GetInstancesCount() const { return Count(_instances); }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void Track(LevelSpawn& spawn);

  std::vector<Ref<LevelSpawn>> _instances;
};

}  // namespace game
