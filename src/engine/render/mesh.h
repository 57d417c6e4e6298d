#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

struct MeshVertex {
  Vector2 position;
  /// From 0 to 1 across the texture, with v pointing up.
  Vector2 uv;
  Color color = Color::White();
  /// The third texture coordinate. `uv` is divided by it at each pixel, which shows a texture in perspective.
  float q = 1;
};

/// Triangles, seen from both sides.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;

  /// Its corners are bottom left, top left, top right and bottom right.
  static Mesh Quad(const Rect& area);

  Bounds GetBounds() const;
};

}  // namespace engine
