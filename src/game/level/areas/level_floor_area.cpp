/*
 * Keeps the list of enabled floors and answers two questions from it: which floor is nearest to a
 * point, and which grid points lie on a given floor. Floors enter and leave the shared `FloorList`
 * as they are activated and deactivated, so the search sees only those active at that moment.
 */
#include "game/level/areas/level_floor_area.h"

#include "framework/utils/logging.h"

namespace game {

REGISTER_COMPONENT(LevelFloorArea, LevelDropArea);

Ref<LevelFloorArea> LevelFloorArea::GetClosesetFloor(Vector2 point) {
  if (FloorList.empty()) {
    Utils::SystemLogError("The level has no floor!");
    return nullptr;
  }
  // Dereferencing the result relies on the empty check above.
  return *std::ranges::min_element(*FloorList, {},
                                   [&](const Ref<LevelFloorArea>& floor) { return floor->GetDistanceTo(point); });
}

void LevelFloorArea::OnActivate() {
  LevelDropArea::OnActivate();
  FloorList.push_back(this);
}

void LevelFloorArea::OnDeactivate() {
  LevelDropArea::OnDeactivate();
  RemoveFirst(FloorList, this);
}

const std::vector<Vector2>& LevelFloorArea::GetPointsOnArea(std::optional<Vector2> sortToPoint) {
  if (_pointsOnArea.empty()) {
    const Bounds bounds = GetWorldBounds();
    // The grid starts at the lower corner and excludes the upper bound: from 0.5 to 3, x takes
    // 0.5, 1.5 and 2.5.
    for (float x = bounds.GetMin().x; x < bounds.GetMax().x; ++x) {
      for (float y = bounds.GetMin().y; y < bounds.GetMax().y; ++y) {
        if (GetWorldShape().IsPointInsideShape({x, y})) _pointsOnArea.emplace_back(x, y);
      }
    }
  }
  // This reorders the stored list itself, so a later call without a point returns the order left
  // by the last sort.
  if (sortToPoint) std::ranges::stable_sort(_pointsOnArea, {}, [&](Vector2 p) { return Distance(p, *sortToPoint); });
  return _pointsOnArea;
}

}  // namespace game
