/*
 * Shows a sprite for each early stage and, one stage past the last sprite, swaps the seedling for
 * its grown form. The base class checks an index before it calls in here.
 */
#include "game/behaviours/plants/level_plant.h"

#include "game/behaviours/plants/level_plant_pot.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/objects.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"

namespace game {

REGISTER_COMPONENT(LevelPlant, LevelPlantBase, _fruitPrefab);

void LevelPlant::SetPlantIndexInternal(int index) {
  // With 3 sprites there are 4 stages: 0 to 2 show a sprite, and 3 goes on to the spawn below.
  if (index < Count(_plantSprites)) return LevelPlantBase::SetPlantIndexInternal(index);

  const Ref<PDPrefab> prefab = _fruitPrefab.GetPDPrefab();
  if (!prefab) return WenzoUtils::LogErrorWithInfo("Failed to get PDPrefab!", this);
  if (const Ref<Component> grown = SpawnGrownForm(*prefab)) {
    if (const auto orientation = grown->GetComponent<LevelItemOrientationHandler>()) orientation->ForceStand(true);
  }
  WenzoUtils::DestroyGeneric(GetObject());
}

Ref<Component> LevelPlant::SpawnGrownForm(PDPrefab& prefab) {
  // Going through the pot also brings the fruit and makes a new plant the pot's current one.
  if (const auto spawn = prefab.GetComponent<LevelSpawn>()) return _plantPot->SpawnFromPot(*spawn);
  SceneObject& point = _plantPot->GetPlantPoint();
  return PDUtils::Spawn(prefab, point.GetPosition(), point);
}

}  // namespace game
