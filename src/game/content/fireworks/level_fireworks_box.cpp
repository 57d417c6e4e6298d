/*
 * Tops up a box's two launcher slots once the level has been set up, by spawning a rocket into
 * whichever is empty.
 */
#include "game/content/fireworks/level_fireworks_box.h"

#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace game {

REGISTER_COMPONENT(LevelFireworksBox, LevelItem, _leftFireworksArea, _rightFireworksArea, _leftFirework,
                   _rightFirework);

void LevelFireworksBox::OnLevelPostInit() {
  LevelItem::OnLevelPostInit();
  // Both references must be valid: if one is missing, neither slot is filled.
  if (!_leftFirework.IsValid() || !_rightFirework.IsValid()) return Log::Error("Missing fireworks prefabs!");
  Refill(*_leftFireworksArea, _leftFirework);
  Refill(*_rightFireworksArea, _rightFirework);
}

void LevelFireworksBox::Refill(LevelSingleItemDropArea& slot, const PDPrefabReference& rocket) {
  // Any child counts as filling the slot, so a rocket restored from a save is not doubled.
  if (slot.GetObject().GetChildCount() > 0) return;
  // The spawn position does not matter, since the snap below moves the rocket into the slot. A
  // failed spawn, or a copy without a LevelItem, leaves the slot empty.
  const Ref<PDPrefab> copy = rocket.Spawn(Vector2());
  if (const Ref<LevelItem> item = copy ? copy->GetComponent<LevelItem>() : nullptr) item->SnapToDropArea(slot);
}

}  // namespace game
