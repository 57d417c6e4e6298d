#pragma once

#include "engine/core/math.h"

namespace engine {

/// An upright rectangle, by its lower left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vector2 GetMin() const { return {x, y}; }
  Vector2 GetMax() const { return {x + width, y + height}; }
  Vector2 GetSize() const { return {width, height}; }
  Vector2 GetCenter() const { return {x + width / 2, y + height / 2}; }

  /// The lower and left edges count, the upper and right ones do not.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& other) const {
    return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// An upright box, by its centre and half its size. Its edges belong to it.
struct Bounds {
  Vector2 center;
  Vector2 extents;

  static Bounds FromSize(Vector2 center, Vector2 size) { return {center, size * 0.5f}; }
  static Bounds FromMinMax(Vector2 min, Vector2 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vector2 GetMin() const { return center - extents; }
  Vector2 GetMax() const { return center + extents; }
  Vector2 GetSize() const { return extents * 2.0f; }

  bool Contains(Vector2 p) const { return Intersects({p, {}}); }
  bool Intersects(const Bounds& other) const {
    return std::abs(center.x - other.center.x) <= extents.x + other.extents.x &&
           std::abs(center.y - other.center.y) <= extents.y + other.extents.y;
  }
  Vector2 GetClosestPoint(Vector2 p) const { return Min(Max(p, GetMin()), GetMax()); }

  void Encapsulate(Vector2 p) { Encapsulate(Bounds{p, {}}); }
  void Encapsulate(const Bounds& other) {
    *this = FromMinMax(Min(GetMin(), other.GetMin()), Max(GetMax(), other.GetMax()));
  }
  /// The smallest upright box around this one once it is mapped.
  Bounds Transformed(const Matrix& m) const {
    return {m.TransformPoint(center),
            {std::abs(m.x.x) * extents.x + std::abs(m.y.x) * extents.y,
             std::abs(m.x.y) * extents.x + std::abs(m.y.y) * extents.y}};
  }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
