/*
 * Resolves prefab references to the LevelSpawn that the base class asks for, either a fixed one or
 * one picked from a list.
 */
#include "game/behaviours/spawners/level_simple_spawners.h"

#include "game/behaviours/spawners/level_spawn.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleSpawner, LevelSimpleSpawnerBase, _prefabReference);
REGISTER_COMPONENT(LevelSimpleMultiPrefabSpawner, LevelSimpleSpawnerBase, _isRandom, _prefabReferences);

Ref<LevelSpawn> LevelSimpleSpawner::GetPrefabToSpawn() { return LevelSpawn::TryGetSpawn(_prefabReference); }

Ref<LevelSpawn> LevelSimpleMultiPrefabSpawner::GetPrefabToSpawn() {
  // This has to come first: with an empty list the modulo below would divide by zero.
  if (_prefabReferences.empty()) {
    WenzoUtils::LogErrorWithInfo("_prefabReferences.Length == 0", this);
    return nullptr;
  }
  const int count = Count(_prefabReferences);
  // With three prefabs the turn runs 1, 2, 0, 1. It moves on even when the lookup below finds
  // nothing.
  _nextIndex = _isRandom ? Random::Range(0, count) : (_nextIndex + 1) % count;
  const Ref<LevelSpawn> prefab = LevelSpawn::TryGetSpawn(_prefabReferences[_nextIndex]);
  if (!prefab) WenzoUtils::LogErrorWithInfo("No LevelSpawn found!", this);
  return prefab;
}

}  // namespace game
