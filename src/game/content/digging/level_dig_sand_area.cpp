/*
 * Spawns a random prefab at the spawn point for each dig, gives it a basic drop and plays the
 * vanish effect on it. The dig leaves _isInteractable alone, which keeps the pit diggable.
 */
#include "game/content/digging/level_dig_sand_area.h"

#include "engine/core/random.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelDigSandArea, LevelDigArea, _spawnPoint, _prefabs);

void LevelDigSandArea::OnShovelDig() {
  if (_prefabs.empty()) return;
  const Ref<PDPrefab> spawn = Random::Pick(_prefabs).Spawn(_spawnPoint->GetPosition());
  const Ref<LevelItem> item = spawn ? spawn->GetComponent<LevelItem>() : nullptr;
  if (!item) return;
  item->PerformBasicDrop();
  WenzoUtils::PlayVanishEffect(*item);
}

}  // namespace game
