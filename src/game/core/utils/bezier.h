#pragma once

#include "game/game.h"

namespace game::WenzoUtils {

/// A point of the cubic curve from `point1` to `point2`. `t` is not clamped.
inline Vector2 EvaluateBezier(Vector2 point1, Vector2 point2, Vector2 handle1, Vector2 handle2, float t) {
  const float u = 1 - t;
  return u * u * u * point1 + 3 * u * u * t * handle1 + 3 * u * t * t * handle2 + t * t * t * point2;
}

}  // namespace game::WenzoUtils
