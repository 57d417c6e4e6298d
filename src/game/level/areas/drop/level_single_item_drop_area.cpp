/*
 * Places an item at one fixed point of the area's object, either by its base or by its middle.
 */
#include "game/level/areas/drop/level_single_item_drop_area.h"

#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelSingleItemDropArea, LevelDropArea);
REGISTER_COMPONENT(LevelCharactersAllowedSingleItemDropArea, LevelSingleItemDropArea);
REGISTER_COMPONENT(LevelSingleCenteredItemDropArea, LevelSingleItemDropArea);

Ref<LevelItem> LevelSingleItemDropArea::GetSingleLevelItem() const {
  return HasItemsOnSelf() ? GetObject().GetChild(0).GetComponent<LevelItem>() : nullptr;
}

Vector2 LevelSingleCenteredItemDropArea::GetProperPositionToDropOnFromPosition(Vector2, LevelItem& item) {
  Vector2 size = item.GetSpriteLocalBounds().GetSize();
  if (const auto handler = item.GetOrientationHandler()) {
    const bool isTurned = _itemOrientationType != ItemOrientationType::None;
    // An orientation set by the area counts before the item has turned to it; otherwise its
    // current one does.
    size = handler->GetSizeForOrientation(isTurned ? _itemOrientationType : handler->GetCurrentOrientationType());
  }
  // An item 2 high on an object at y 5 is placed at y 4, so its middle is at 5.
  return GetObject().GetPosition() - Vector2(0, size.y / 2);
}

}  // namespace game
