#pragma once

#include <span>

#include "engine/render/batcher.h"
#include "engine/render/mesh.h"

namespace engine {

class DrawList;
struct Paint;

/// One shape on its way into a draw list.
struct Shape {
  std::span<const MeshVertex> source;
  /// The same vertices, with their positions in the world and their coordinates on the texture.
  std::span<GpuVertex> vertices;
  DrawState state;
};

/// Turns the paint and its material into vertex data and shader features. As much as can be is done here, once a
/// vertex, so that the common fragment shader stays a single multiplication.
void Shade(Shape& shape, const Paint& paint, const DrawList& list);

}  // namespace engine
