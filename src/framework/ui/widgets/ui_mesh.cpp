#include "framework/ui/widgets/ui_mesh.h"

#include "engine/render/draw_list.h"

namespace mivo {

REGISTER_COMPONENT(UIMesh, Graphic, _scale, _size);

LayoutSize UIMesh::GetLayoutSize(UiAxis axis) const {
  return {.min = 0, .preferred = (_mesh ? GetLocalBounds().GetSize() : _size)[axis], .flexible = -1};
}

Bounds UIMesh::GetLocalBounds() const { return _mesh ? _mesh->GetBounds().Transformed(GetMeshToLocal()) : Bounds{}; }

void UIMesh::OnDraw(DrawList& list) {
  if (!_mesh) return;
  list.AddTriangles(_mesh->vertices, _mesh->indices, GetObject().GetWorldMatrix() * GetMeshToLocal(), GetPaint());
}

}  // namespace mivo
