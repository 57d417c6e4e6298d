#pragma once

#include "game/game.h"

namespace game {

/// A straight line from one point to another. The two may be the same.
struct Segment {
  Vector2 a;
  Vector2 b;

  /// The closest to the given point.
  Vector2 GetPointOnLine(Vector2 point) const;
  /// Strictly closer than the distance.
  bool IsBelowDistance(Vector2 point, float distance) const;
  bool IsBelowDistance(const Segment& other, float distance) const;

  /// An end that lies on the other counts; an overlap along one line does not.
  bool Crosses(const Segment& other) const;
  std::optional<Vector2> FindCrossing(const Segment& other) const;
};

}  // namespace game
