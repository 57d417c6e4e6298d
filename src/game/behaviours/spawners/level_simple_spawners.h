#pragma once

#include "game/behaviours/spawners/level_simple_spawner_base.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

/// Hands out one template.
class LevelSimpleSpawner : public LevelSimpleSpawnerBase {
  ENGINE_TYPE(LevelSimpleSpawner);

 protected:
  Ref<LevelSpawn> GetPrefabToSpawn() override;

 private:
  // Settings
  PDPrefabReference _prefabReference;
};

/// Hands out several templates, at random or in turn. The turn begins with the second.
class LevelSimpleMultiPrefabSpawner : public LevelSimpleSpawnerBase {
  ENGINE_TYPE(LevelSimpleMultiPrefabSpawner);

 protected:
  Ref<LevelSpawn> GetPrefabToSpawn() override;

 private:
  // Settings
  bool _isRandom = false;
  std::vector<PDPrefabReference> _prefabReferences;

  int _nextIndex = 0;
};

}  // namespace game
