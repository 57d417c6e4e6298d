/*
 * Works out where an item rests in an opening: x comes from the base class, y from the area's top
 * edge and the item's height.
 */
#include "game/level/areas/drop/level_container_area.h"

#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {
constexpr float kSunkShare = 0.25f;
constexpr float kBottomMargin = 0.01f;
}  // namespace

REGISTER_COMPONENT(LevelContainerArea, LevelDropArea);
REGISTER_COMPONENT(LevelCharactersAllowedContainerArea, LevelContainerArea);
REGISTER_COMPONENT(LevelSingleItemContainerArea, LevelContainerArea);

Vector2 LevelContainerArea::GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) {
  const auto orientation = item.GetOrientationHandler();
  // The height should be that of the orientation the area asks for, if the item can give one.
  const Vector2 size = orientation && _itemOrientationType != ItemOrientationType::None
                           ? orientation->GetSizeForOrientation(_itemOrientationType)
                           : item.GetSpriteLocalBounds().GetSize();
  const Bounds bounds = GetWorldBounds();
  // In an area from y 0 to 1, an item 2 high rests at 0.5; one 8 high would reach -1 and is held
  // at 0.01.
  return {LevelDropArea::GetProperPositionToDropOnFromPosition(fromPosition, item).x,
          std::max(bounds.GetMax().y - kSunkShare * size.y, bounds.GetMin().y + kBottomMargin)};
}

}  // namespace game
