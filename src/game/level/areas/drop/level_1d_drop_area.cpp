/*
 * Snaps a drop to the object's own height and leaves the x to GetXPositionOnDropArea, which also
 * gets the item.
 */
#include "game/level/areas/drop/level_1d_drop_area.h"

namespace game {

REGISTER_COMPONENT(Level1DDropArea, LevelDropArea);
REGISTER_COMPONENT(LevelAllowOverlap1DDropArea, Level1DDropArea);

Vector2 Level1DDropArea::GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) {
  return {GetXPositionOnDropArea(fromPosition.x, item), GetObject().GetPosition().y};
}

}  // namespace game
