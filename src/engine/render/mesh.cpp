/*
 * Builds textured quads and measures meshes.
 */
#include "engine/render/mesh.h"

namespace engine {

Mesh Mesh::Quad(const Rect& area) {
  // Both triangles share the diagonal from top left to bottom right.
  Mesh mesh{.vertices = {}, .indices = {0, 1, 3, 1, 2, 3}};
  for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    mesh.vertices.push_back({area.GetMin() + uv * area.GetSize(), uv});
  }
  return mesh;
}

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  // Starts at a vertex, so the origin is not drawn into the bounds.
  Bounds bounds{vertices.front().position, {}};
  for (const MeshVertex& vertex : vertices) bounds.Encapsulate(vertex.position);
  return bounds;
}

}  // namespace engine
