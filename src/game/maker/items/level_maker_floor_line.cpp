/*
 * Pulls a point onto the nearest of several strips that is wide enough for a piece, then shifts it
 * so that the piece fits between the strip's ends.
 */
#include "game/maker/items/level_maker_floor_line.h"

#include "game/core/shapes/c_shape.h"

namespace game {

REGISTER_COMPONENT(LevelMakerFloorLine, Component, _lines);

Vector2 LevelMakerFloorLine::GetProperPosition(Vector2 point, float width, float floorAreaHeight) const {
  float bestDistance = std::numeric_limits<float>::max();
  Vector2 result = point;
  for (const Ref<CShape>& line : _lines) {
    line->UpdateTransformDataIfNeeded();
    const CShapeModel& shape = line->cShapeModel;
    // A box goes round from its lower left corner, so its third corner is its upper right.
    const CShapeModel::Path& corners = shape.GetWorldPoints().at(0);
    const float left = corners.at(0).x;
    const float right = corners.at(2).x;
    if (right - left < width) continue;
    const Vector2 closest = shape.GetClosesetPoint(point);
    // Nearness is measured before x is shifted to fit, and on a tie the earlier strip stays.
    const float distance = Distance(closest, point);
    if (distance >= bestDistance) continue;
    float x = closest.x;
    // Keeps both sides of the piece on the strip: on one from 0 to 4, a piece 2 wide at x 3.5
    // moves to 3.
    if (right < closest.x + width / 2) {
      x = right - width / 2;
    } else if (left > closest.x - width / 2) {
      x = left + width / 2;
    }
    result = {x, closest.y - floorAreaHeight};
    bestDistance = distance;
  }
  return result;
}

}  // namespace game
