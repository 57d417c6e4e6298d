/*
 * Copies the curve markers laid out in the scene into plain data on creation, then answers height
 * queries from that data alone. The lookup walks the curves in list order and takes the first
 * curve or gap that spans the x, so the list must run from left to right.
 */
#include "game/content/treetop/level_zipline_seat_move_area.h"

#include "game/content/treetop/level_zipline_seat_bezier_group.h"

namespace game {

REGISTER_COMPONENT(LevelZiplineSeatMoveArea, Component, _bezierGroups);

void LevelZiplineSeatMoveArea::OnCreate() { CreateGroupDataList(); }

void LevelZiplineSeatMoveArea::CreateGroupDataList() {
  _groups.clear();
  for (const Ref<LevelZiplineSeatBezierGroup>& group : _bezierGroups) {
    _groups.push_back({group->Point1().GetPosition(), group->Handle1().GetPosition(), group->Handle2().GetPosition(),
                       group->Point2().GetPosition()});
  }
  // The positions are all copied by now, so the markers can go.
  for (const Ref<LevelZiplineSeatBezierGroup>& group : _bezierGroups) {
    if (group) group->GetObject().Destroy();
  }
  _bezierGroups.clear();
}

float LevelZiplineSeatMoveArea::EvaluateYPosition(float xPosition) const {
  if (_groups.empty()) return 0;
  if (xPosition < _groups.front().point1.x) return _groups.front().point1.y;
  if (xPosition > _groups.back().point2.x) return _groups.back().point2.y;
  for (size_t i = 0; i < _groups.size(); ++i) {
    float y = 0;
    if (_groups[i].TryEvaluate(xPosition, y)) return y;
    if (i + 1 == _groups.size()) break;
    // A straight line bridges the gap to the next curve.
    const Vector2 from = _groups[i].point2;
    const Vector2 to = _groups[i + 1].point1;
    if (xPosition >= from.x && xPosition <= to.x) {
      // For a gap from (2, 5) to (4, 1), x = 3 gives t = 0.5 and a height of 3.
      const float t = to.x > from.x ? Clamp((xPosition - from.x) / (to.x - from.x), 0.0f, 1.0f) : 0.0f;
      return from.y + (to.y - from.y) * t;
    }
  }
  return 0;
}

}  // namespace game
