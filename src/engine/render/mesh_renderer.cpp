/*
 * Reads a quad's size from data and hands the mesh to the draw list.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

template <>
struct Codec<Mesh> {
  static void Read(const DataReader& data, Mesh& mesh) {
    // A size of (4, 2) spans (-2, -1) to (2, 1).
    const Vector2 half = data.As<Vector2>() / 2.0f;
    mesh = Mesh::Quad(Rect::FromMinMax(-half, half));
  }
};

REGISTER_COMPONENT(MeshRenderer, Renderer, _mesh);

void MeshRenderer::OnDraw(DrawList& list) {
  list.AddTriangles(_mesh.vertices, _mesh.indices, GetObject().GetWorldMatrix(), GetPaint());
}

}  // namespace engine
