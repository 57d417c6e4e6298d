/*
 * Adds a kind test and an upright pose to the single-item drop area. Holds and StandUp are the two
 * hooks: the base versions accept nothing and turn nothing, so a subclass has to supply both.
 */
#include "game/content/stage/level_upright_holder_area.h"

#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelUprightHolderArea, LevelSingleItemDropArea);

bool LevelUprightHolderArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleItemDropArea::CanConsumeItem(item) && Holds(item);
}

void LevelUprightHolderArea::OnItemBeginDrop(LevelItem& item) {
  LevelSingleItemDropArea::OnItemBeginDrop(item);
  if (Holds(item)) StandUp(item, false);
}

void LevelUprightHolderArea::OnItemPickUp(LevelItem& item) {
  LevelSingleItemDropArea::OnItemPickUp(item);
  // Holds is not asked here: whatever is picked up is released from standing, if it has an
  // orientation handler.
  if (const Ref<LevelItemOrientationHandler> orientation = item.GetOrientationHandler()) orientation->ForceStand(false);
}

void LevelUprightHolderArea::OnLevelPostInit() {
  LevelSingleItemDropArea::OnLevelPostInit();
  if (const Ref<LevelItem> held = GetSingleLevelItem(); held && Holds(*held)) StandUp(*held, true);
}

}  // namespace game
