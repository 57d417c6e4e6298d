#pragma once

#include "engine/render/mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "framework/mivo.h"

namespace mivo {

/// Draws a mesh on a canvas, tinted by the graphic's colour.
class UIMesh : public Graphic, public ILayoutElement {
  ENGINE_TYPE(UIMesh);

 public:
  const Shared<const Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(Shared<const Mesh> mesh) { SetLayoutSetting(_mesh, mesh); }

  LayoutSize GetLayoutSize(UiAxis axis) const override;

 private:
  void OnDraw(DrawList& list) override;
  Bounds GetLocalBounds() const override;
  Matrix GetMeshToLocal() const { return {{_scale, 0, 0}, {0, _scale, 0}, {0, 0, 1}, {}}; }

  // Settings
  /// Canvas units to one of the mesh.
  float _scale = 1;
  /// What it asks of a layout while it has no mesh.
  Vector2 _size;

  Shared<const Mesh> _mesh;
};

}  // namespace mivo
