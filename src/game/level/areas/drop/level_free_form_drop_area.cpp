/*
 * Lets items stand on a line of any form instead of inside an outline. The collider's points are
 * gathered once, on creation, in the object's space, and turned into world points at each query,
 * so the line follows its object. A landing first settles the x, then reads the height off the
 * line at that x.
 */
#include "game/level/areas/drop/level_free_form_drop_area.h"

#include "engine/input/collider.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelFreeFormDropArea, LevelDropArea);

void LevelFreeFormDropArea::OnCreate() {
  LevelDropArea::OnCreate();
  const auto line = GetComponent<EdgeCollider>();
  // Without a collider the area stays usable: the bounds come from the shape, and an item keeps
  // its own height.
  if (!line) return Log::Error("{}: no edge collider found!", GetName());
  for (const Vector2& point : line->GetPoints()) _points.push_back(point + line->GetOffset());
}

Bounds1D LevelFreeFormDropArea::GetWorldXBoundsForItemPositionCalculation() const {
  if (_points.empty()) return GetWorldXBounds();
  // Starts as a width of zero at the first point and grows to take in the rest.
  Bounds1D bounds(GetObject().TransformPoint(_points.front()).x, 0);
  for (const Vector2& point : _points) bounds.Encapsulate(GetObject().TransformPoint(point).x);
  return bounds;
}

Vector2 LevelFreeFormDropArea::GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) {
  // No height is passed on, so the item's base is kept within the whole extent of the line.
  const float x = GetXPositionOnDropArea(fromPosition.x, item);
  std::optional<float> nearest;
  for (size_t i = 1; i < _points.size(); ++i) {
    const Vector2 a = GetObject().TransformPoint(_points[i - 1]);
    const Vector2 b = GetObject().TransformPoint(_points[i]);
    // The line may double back over the same x. Of all the segments there, the one nearest in
    // height to the start wins: from y 4, a crossing at 3 beats one at 0.
    if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
    const float y = Lerp(a.y, b.y, InverseLerp(a.x, b.x, x));
    if (!nearest || std::abs(y - fromPosition.y) < std::abs(*nearest - fromPosition.y)) nearest = y;
  }
  return {x, nearest.value_or(fromPosition.y)};
}

void LevelFreeFormDropArea::OverrideItemLandDestination(LevelItem& item, Vector2& destination) {
  destination = GetProperPositionToDropOnFromPosition(item.GetObject().GetPosition(), item);
}

}  // namespace game
