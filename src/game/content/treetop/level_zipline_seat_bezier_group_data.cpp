#include "game/content/treetop/level_zipline_seat_bezier_group_data.h"

#include "game/core/utils/bezier.h"

namespace game {

bool LevelZiplineSeatBezierGroupData::TryEvaluate(float xPosition, float& y) const {
  y = 0;
  if (xPosition < point1.x || xPosition > point2.x) return false;
  // The share of the way across in x, not the curve solved for x.
  const float width = point2.x - point1.x;
  y = EvaluateImplement(width > 0 ? Clamp((xPosition - point1.x) / width, 0.0f, 1.0f) : 0.0f);
  return true;
}

float LevelZiplineSeatBezierGroupData::EvaluateImplement(float t) const {
  return WenzoUtils::EvaluateBezier(point1, point2, handle1, handle2, t).y;
}

}  // namespace game
