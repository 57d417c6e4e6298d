/*
 * Turns anchors, pivot, size delta and anchored position into the object's local position and its
 * rectangle. Setters first run CatchUp, which takes in a new parent or a direct move of the
 * object, then change their setting and run Place. Place writes the position and, when the
 * rectangle has changed, places the child rectangles and asks for a new layout. The results are
 * cached in mutable fields, so const getters can catch up as well.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace engine {

REGISTER_COMPONENT(RectTransform, Component, _anchorMin, _anchorMax, _pivot, _sizeDelta, _anchoredPosition, _placedAt);

Rect RectTransform::GetRect() const {
  CatchUp();
  return _rect;
}

Vector2 RectTransform::GetSize() const { return GetRect().GetSize(); }

void RectTransform::SetSize(Vector2 size) {
  CatchUp();
  // The anchors already supply their span of the parent: in a parent 400 wide, with anchors at 0
  // and 0.5, a width of 250 needs a size delta of 50.
  SetSizeDelta(size - ParentRect().GetSize() * (_anchorMax - _anchorMin));
}

void RectTransform::SetSize(UiAxis axis, float length) {
  CatchUp();
  Vector2 sizeDelta = _sizeDelta;
  sizeDelta[axis] = length - ParentRect().GetSize()[axis] * (_anchorMax - _anchorMin)[axis];
  SetSizeDelta(sizeDelta);
}

Vector2 RectTransform::GetAnchoredPosition() const {
  CatchUp();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  CatchUp();
  _anchoredPosition = position;
  Place();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  CatchUp();
  _sizeDelta = sizeDelta;
  Place();
}

// The anchored position starts from the pivot's place between the anchors, so their span cancels
// out and only the size delta counts.
Vector2 RectTransform::GetOffsetMin() const { return GetAnchoredPosition() - _sizeDelta * _pivot; }

Vector2 RectTransform::GetOffsetMax() const { return GetOffsetMin() + _sizeDelta; }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  CatchUp();
  _sizeDelta = max - min;
  _anchoredPosition = min + _sizeDelta * _pivot;
  Place();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  CatchUp();
  _anchorMin = min;
  _anchorMax = max;
  Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
  CatchUp();
  _pivot = pivot;
  Place();
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  // Comes before the matrix is read, since catching up can move the object.
  const Rect rect = GetRect();
  const Vector2 min = rect.GetMin();
  const Vector2 max = rect.GetMax();
  const Matrix& world = GetObject().GetWorldMatrix();
  return {world.TransformPoint(min), world.TransformPoint(Vector2(min.x, max.y)), world.TransformPoint(max),
          world.TransformPoint(Vector2(max.x, min.y))};
}

Bounds RectTransform::GetWorldBounds() const {
  const Rect rect = GetRect();
  return Bounds::FromSize(rect.GetCenter(), Abs(rect.GetSize())).Transformed(GetObject().GetWorldMatrix());
}

Rect RectTransform::GetRectIn(const SceneObject& space) const {
  // Starts inside out, so that the first corner sets both bounds.
  Vector2 min(std::numeric_limits<float>::max());
  Vector2 max = -min;
  for (const Vector2& corner : GetWorldCorners()) {
    const Vector2 point = space.InverseTransformPoint(corner);
    min = Min(min, point);
    max = Max(max, point);
  }
  return Rect::FromMinMax(min, max);
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
  const Rect rect = GetRect();
  const Matrix& world = GetObject().GetWorldMatrix();
  // Scaled to nothing, every point would map to the pivot and so lie inside.
  if (Cross(world.x, world.y) == 0) return false;
  return rect.Contains(GetObject().InverseTransformPoint(point));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  CatchUp();
  return GetObject().InverseTransformPoint(Canvas::ScreenToWorldOf(GetObject(), screenPoint));
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) const {
  CatchUp();
  return Canvas::WorldToScreenOf(GetObject(), GetObject().TransformPoint(localPoint));
}

void RectTransform::OnAuthored(const Origin&) {
  // The settings were written behind the back of anything that was worked out while the file was read.
  CatchUp();
  Place();
}

void RectTransform::OnCreate() { CatchUp(); }

void RectTransform::OnActivate() { Layout::Invalidate(GetObject()); }

void RectTransform::OnDeactivate() { Layout::Invalidate(GetObject()); }

void RectTransform::OnParentChanged() { CatchUp(); }

// No hook tells of a direct move, nor of anything while the object has never been active, so every use looks first.
void RectTransform::CatchUp() const {
  if (!_isPlaced || _parent != GetObject().GetParent()) return AdoptParent();
  // The parent goes first, as placing it can move this object and its anchor point.
  if (_parentRect) _parentRect->CatchUp();

  const Vector2 position = GetObject().GetLocalPosition();
  if (position == _placedAt) return;
  // The direct move is kept and the setting follows it: an object moved to 80 with its anchor
  // point at 50 gets 30.
  _anchoredPosition = position - _anchorPoint;
  _placedAt = position;
}

void RectTransform::AdoptParent() const {
  const SceneObject& object = GetObject();
  // The object's present position wins if it differs from the one last placed, or if an already
  // placed object reports a kept world pose. Otherwise the anchored position stands and the object
  // moves to suit its new parent.
  const bool keepsPosition = object.GetLocalPosition() != _placedAt || (_isPlaced && object.KeptWorldPose());
  const Ref<SceneObject> parent = object.GetParent();
  const Ref<RectTransform> parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (parentRect) {
    parentRect->CatchUp();
    // A parent that had catching up to do has placed its children, this one among them.
    if (_isPlaced && _parent == parent) return;
  }

  // Recorded before Place, because the children placed there call back into this object's CatchUp,
  // which would otherwise adopt the parent over and over.
  _isPlaced = true;
  _parent = parent;
  _parentRect = parentRect;
  if (keepsPosition) _anchoredPosition = object.GetLocalPosition() - AnchorPointIn(ParentRect());
  Place();
}

void RectTransform::Place() const {
  const Rect parent = ParentRect();
  _anchorPoint = AnchorPointIn(parent);
  _placedAt = _anchorPoint + _anchoredPosition;
  if (GetObject().GetLocalPosition() != _placedAt) GetObject().SetLocalPosition(_placedAt);

  const Vector2 size = parent.GetSize() * (_anchorMax - _anchorMin) + _sizeDelta;
  // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
  // Children depend on this rectangle alone, not on where the object stands, so a mere move ends
  // here.
  if (rect == _rect) return;
  _rect = rect;
  PlaceChildren();
  if (IsActiveAndEnabled()) Layout::Invalidate(GetObject());
}

void RectTransform::PlaceChildren() const {
  const SceneObject& object = GetObject();
  for (int i = 0; i < object.GetChildCount(); ++i) {
    const Ref<RectTransform> child = object.GetChild(i).GetComponent<RectTransform>();
    if (!child) continue;
    // Takes in a direct move before Place would overwrite it. The child's stored anchor point
    // still belongs to the old rectangle, which is the one that the move was made under.
    child->CatchUp();
    // A child placed before its parent had this component has no link to it yet, and Place needs
    // one.
    child->_parentRect = const_cast<RectTransform*>(this);
    child->Place();
  }
}

// Reads the parent's cached rectangle as it is, so the parent must have caught up beforehand.
Rect RectTransform::ParentRect() const { return _parentRect ? _parentRect->_rect : Rect{}; }

Vector2 RectTransform::AnchorPointIn(const Rect& parent) const {
  // With a parent from -200 to 200, anchors at 0 and 1 and pivot 0.25, this gives -100.
  return parent.GetMin() + parent.GetSize() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

}  // namespace engine
