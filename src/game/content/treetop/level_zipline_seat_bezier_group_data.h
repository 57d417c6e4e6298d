#pragma once

#include "game/game.h"

namespace game {

/// One curve of a zipline's wire, in the world. Its `point1` lies left of its `point2`.
struct LevelZiplineSeatBezierGroupData {
  Vector2 point1;
  Vector2 handle1;
  Vector2 handle2;
  Vector2 point2;

  /// The height of the curve over `xPosition`, when that lies between its ends (both count).
  bool TryEvaluate(float xPosition, float& y) const;
  /// The height of the curve's point at `t`.
  float EvaluateImplement(float t) const;

  ENGINE_RECORD(LevelZiplineSeatBezierGroupData, point1, handle1, handle2, point2);
};

}  // namespace game
