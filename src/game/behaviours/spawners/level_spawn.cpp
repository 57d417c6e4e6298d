/*
 * Finds the LevelSpawn on a referenced prefab, and reports a copy's teardown to the spawner it
 * belongs to.
 */
#include "game/behaviours/spawners/level_spawn.h"

#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

REGISTER_COMPONENT(LevelSpawn, Component);

Ref<LevelSpawn> LevelSpawn::TryGetSpawn(const PDPrefabReference& reference) {
  const Ref<PDPrefab> prefab = reference.IsValid() ? reference.GetPDPrefab() : nullptr;
  return prefab ? prefab->GetComponent<LevelSpawn>() : nullptr;
}

void LevelSpawn::OnTeardown() {
  // Null unless SetSpawner was called, which LevelSpawner::Track does for its copies.
  if (_spawner) _spawner->RemoveSpawn(*this);
}

}  // namespace game
