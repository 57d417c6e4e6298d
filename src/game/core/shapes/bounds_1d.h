#pragma once

#include "game/game.h"

namespace game {

class CShapeModel;

/// A stretch of the x axis.
struct Bounds1D {
  float min = 0;
  float max = 0;

  Bounds1D() = default;
  /// Around a point; `FromMinMax` takes the ends.
  Bounds1D(float point, float size) : min(point - size / 2), max(point + size / 2) {}
  explicit Bounds1D(const Bounds& box) : min(box.GetMin().x), max(box.GetMax().x) {}
  /// In the shape's own space.
  explicit Bounds1D(const CShapeModel& cShapeModel);
  static Bounds1D FromMinMax(float min, float max);

  float GetCenter() const { return (min + max) / 2; }
  float GetSize() const { return max - min; }
  void SetCenter(float point) { *this = {point, GetSize()}; }
  void SetSize(float size) { *this = {GetCenter(), size}; }

  void Encapsulate(float point);
  void Encapsulate(const Bounds1D& bounds);

  /// The ends do not count.
  bool Contains(float point) const { return min < point && point < max; }
  /// The ends count.
  bool Intersects(const Bounds1D& bounds) const { return !(bounds.max < min || bounds.min > max); }

  bool operator==(const Bounds1D&) const = default;
};

}  // namespace game
