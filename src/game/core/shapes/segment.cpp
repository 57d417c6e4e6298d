/*
 * Measures nearness and crossings of straight segments. Distances go through the nearest point and
 * are compared as squares, which spares a square root. Crosses only compares sides, while
 * FindCrossing solves for the place.
 */
#include "game/core/shapes/segment.h"

namespace game {

namespace {

/// The side of the segment's line that the point is on: -1, 1, or 0 on the line.
int GetOrientation(const Segment& line, Vector2 point) {
  const float turn = Cross(point - line.b, line.b - line.a);
  return (turn > 0) - (turn < 0);
}

bool Separates(const Segment& line, const Segment& other) {
  return GetOrientation(line, other.a) != GetOrientation(line, other.b);
}

}  // namespace

Vector2 Segment::GetPointOnLine(Vector2 point) const {
  const Vector2 along = b - a;
  const float lengthSquared = LengthSquared(along);
  // The share of the way from a to b is held between the ends: for (0, 0) to (4, 0) and the point
  // (6, 3) it is 24 / 16 = 1.5, so b is the answer. Without the zero check, equal ends would
  // divide by zero.
  return lengthSquared == 0 ? a : a + along * Clamp01(Dot(point - a, along) / lengthSquared);
}

bool Segment::IsBelowDistance(Vector2 point, float distance) const {
  return LengthSquared(point - GetPointOnLine(point)) < distance * distance;
}

bool Segment::IsBelowDistance(const Segment& other, float distance) const {
  // Unless the two cross, the shortest gap between them touches an end of one, so four end tests
  // and the crossing test cover it.
  return IsBelowDistance(other.a, distance) || IsBelowDistance(other.b, distance) ||
         other.IsBelowDistance(a, distance) || other.IsBelowDistance(b, distance) || Crosses(other);
}

bool Segment::Crosses(const Segment& other) const { return Separates(*this, other) && Separates(other, *this); }

std::optional<Vector2> Segment::FindCrossing(const Segment& other) const {
  const Vector2 along = b - a;
  const Vector2 alongOther = other.b - other.a;
  const float denominator = Cross(along, alongOther);
  if (denominator == 0) return std::nullopt;
  // For (0, 0) to (4, 0) and (1, -1) to (1, 1), the shares are 2 / 8 = 0.25 and 4 / 8 = 0.5, which
  // gives (1, 0).
  const float share = Cross(other.a - a, alongOther) / denominator;
  const float otherShare = Cross(other.a - a, along) / denominator;
  // Negated as a whole so that a NaN share is turned down too.
  if (!(share >= 0 && share <= 1 && otherShare >= 0 && otherShare <= 1)) return std::nullopt;
  return a + along * share;
}

}  // namespace game
