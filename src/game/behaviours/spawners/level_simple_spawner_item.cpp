/*
 * Turns a click on a carried item into a new copy: the spawner makes it at the spawn point, and
 * OnSpawn then lets it fall or hop.
 */
#include "game/behaviours/spawners/level_simple_spawner_item.h"

#include "game/behaviours/spawners/level_spawner.h"
#include "game/behaviours/spawners/spawn_hop.h"
#include "game/level/areas/level_drop_area.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleSpawnerItem, LevelItem, _spawnPoint, _spawner, _prefab, _maxInstances, _useFifo, _isJump);

void LevelSimpleSpawnerItem::OnCreate() {
  LevelItem::OnCreate();
  if (!_spawnPoint) _spawnPoint = GetObject();
  if (!_spawner) _spawner = GetComponent<LevelSpawner>();
}

void LevelSimpleSpawnerItem::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  const Ref<LevelSpawn> spawn =
      _spawner->TryInstantiate(GetPrefab(), _spawnPoint->GetPosition(), nullptr, _maxInstances, _useFifo);
  // Null at the cap without FIFO, or after a mistake that the spawner has logged; the click then
  // ends here.
  if (const Ref<LevelItem> item = spawn ? spawn->GetComponent<LevelItem>() : nullptr) OnSpawn(*item);
}

void LevelSimpleSpawnerItem::OnSpawn(LevelItem& item) {
  if (!_isJump) return item.PerformBasicDrop();
  // When the bag lies in a drop area, a hopping copy is put under that area too.
  if (const Ref<LevelDropArea> area = GetCurrentDropArea()) {
    item.GetObject().SetParent(area->GetObject());
    item.SetSortingOrder(SortingOrderType::UnderDragging);
  }
  // The hop is aimed at the bag itself, even when _spawnPoint is another object.
  HopOutNear(item, GetObject().GetPosition());
}

}  // namespace game
