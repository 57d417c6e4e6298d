#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh of its own with its material's texture. In data, `_mesh` is the size of a centred quad.
class MeshRenderer : public Renderer {
  ENGINE_TYPE(MeshRenderer);

 public:
  /// What is changed in it shows in the next frame.
  Mesh& GetMesh() { return _mesh; }
  const Mesh& GetMesh() const { return _mesh; }
  void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }

  Bounds GetLocalBounds() const override { return _mesh.GetBounds(); }

 private:
  void OnDraw(DrawList& list) override;

  Mesh _mesh;
};

}  // namespace engine
