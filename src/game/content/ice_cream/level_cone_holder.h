#pragma once

#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class LevelDropArea;
class LevelItem;
class LevelSpawn;
class LevelSpawner;

/// A stand of cones that fills up again with a puff when the last cone is taken.
class LevelConeHolder : public Component {
  ENGINE_TYPE(LevelConeHolder);

 public:
  static constexpr int MAX_CONES = 20;

  void SpawnSinglePrefab();
  Ref<LevelSpawn> GetPrefabToSpawn() const;

 private:
  void OnCreate() override;
  void OnItemPickUp(LevelItem& item);

  // Settings
  Ref<LevelDropArea> _dropArea;
  Ref<SceneObject> _spawnPoint;
  PDPrefabReference _prefabToSpawn;
  Ref<LevelSpawner> _spawner;
  std::string _soundName;
  /// Cones for each refill.
  int numberOfSpawns = 3;
};

}  // namespace game
