/*
 * Gives the camera's height for an x by walking the stretches from left to right. The first that
 * contains x answers with its curve, and gaps are bridged by straight lines.
 */
#include "game/core/camera/game_camera_scroll_area.h"

#include "game/core/utils/bezier.h"

namespace game {

REGISTER_COMPONENT(GameCameraBezierGroup, Component, _point1, _handle1, _handle2, _point2);
REGISTER_COMPONENT(GameCameraScrollArea, Component, _bezierGroups, _groups);

std::optional<float> GameCameraBezierGroupData::TryEvaluate(float x) const {
  if (x < point1.x || x > point2.x) return std::nullopt;
  // The share of the way along x serves as the curve's parameter: between 0 and 10, x = 2.5
  // evaluates at 0.25.
  return WenzoUtils::EvaluateBezier(point1, point2, handle1, handle2, InverseLerp(point1.x, point2.x, x)).y;
}

GameCameraBezierGroupData GameCameraBezierGroup::GetData() const {
  return {_point1->GetPosition(), _handle1->GetPosition(), _handle2->GetPosition(), _point2->GetPosition()};
}

void GameCameraScrollArea::ReadBezierGroups() {
  // Empties the list as it reads it, so a second call adds nothing twice.
  for (const Ref<GameCameraBezierGroup>& group : std::exchange(_bezierGroups, {})) {
    _groups.push_back(group->GetData());
    group->GetObject().Destroy();
  }
}

float GameCameraScrollArea::EvaluateYPosition(float xPosition) const {
  if (_groups.empty()) return 0;
  Vector2 previous = _groups.front().point1;
  for (const GameCameraBezierGroupData& group : _groups) {
    if (xPosition < group.point1.x) {
      // From a stretch that ends at (10, 2) to one that starts at (20, 4), x = 15 gives 3.
      return Lerp(previous.y, group.point1.y, InverseLerp(previous.x, group.point1.x, xPosition));
    }
    if (const std::optional<float> y = group.TryEvaluate(xPosition)) return *y;
    previous = group.point2;
  }
  return previous.y;
}

}  // namespace game
