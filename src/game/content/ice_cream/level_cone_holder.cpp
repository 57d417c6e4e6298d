/*
 * When a pick-up leaves the drop area without children, spawns a fresh batch of cones one by one
 * and drops each on the area, so that a later pick-up can start the next refill.
 */
#include "game/content/ice_cream/level_cone_holder.h"

#include "framework/sound/sound_manager.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelConeHolder, Component, _dropArea, _spawnPoint, _prefabToSpawn, _spawner, _soundName,
                   numberOfSpawns);

void LevelConeHolder::OnCreate() { _dropArea->OnItemPickUpAction.Add(this, &LevelConeHolder::OnItemPickUp); }

void LevelConeHolder::OnItemPickUp(LevelItem&) {
  // Counts what is left after the pick-up, so the picked item must already have left the area when
  // the action fires.
  if (_dropArea->GetObject().GetChildCount() > 0) return;
  for (int cone = 0; cone < numberOfSpawns; ++cone) SpawnSinglePrefab();
}

Ref<LevelSpawn> LevelConeHolder::GetPrefabToSpawn() const { return LevelSpawn::TryGetSpawn(_prefabToSpawn); }

void LevelConeHolder::SpawnSinglePrefab() {
  const Ref<LevelSpawn> prefab = GetPrefabToSpawn();
  if (!prefab) return;
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(prefab, _spawnPoint->GetPosition(), nullptr, MAX_CONES, true);
  const Ref<LevelItem> cone = spawn ? spawn->GetComponent<LevelItem>() : nullptr;
  if (!cone) return;
  NotifySpawnDuringGameplay(cone->GetObject());
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
  WenzoUtils::PlayVanishEffect(*cone, {.parent = cone->GetObject()});
  // The topmost area is looked up anew for each cone, since the cones dropped before it may have
  // changed the answer.
  cone->DropOnDropArea(LevelUtils::GetTopmostDropArea(*_dropArea), true);
}

}  // namespace game
