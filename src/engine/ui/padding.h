#pragma once

#include "engine/engine.h"

namespace engine {

/// Room kept clear inside the edges of a rectangle. In data: one number for all four, `[horizontal, vertical]`, or
/// an object that names the edges.
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  /// Both edges of each axis together.
  Vector2 GetTotal() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const {
    return Rect::FromMinMax(rect.GetMin() + Vector2(left, bottom), rect.GetMax() - Vector2(right, top));
  }
  bool operator==(const Padding&) const = default;
};

template <>
struct Codec<Padding> {
  static void Read(const DataReader& data, Padding& padding);
};

}  // namespace engine
