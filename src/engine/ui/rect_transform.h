#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/ui/ui_axis.h"

namespace engine {

/// Gives an object a rectangle that hangs from anchors in its parent's. The object's position is the rectangle's
/// pivot, and may be set through either. Works outside a canvas, and while the object is inactive.
class RectTransform : public Component {
  ENGINE_TYPE(RectTransform);

 public:
  /// In the object's own space.
  Rect GetRect() const;
  Vector2 GetSize() const;
  float GetWidth() const { return GetSize().x; }
  float GetHeight() const { return GetSize().y; }
  /// These give that size whatever the anchors are.
  void SetSize(Vector2 size);
  void SetSize(UiAxis axis, float length);
  void SetWidth(float width) { SetSize(kHorizontal, width); }
  void SetHeight(float height) { SetSize(kVertical, height); }

  /// From the anchors to the pivot.
  Vector2 GetAnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, GetAnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({GetAnchoredPosition().x, y}); }

  /// How much larger it is than the span of its anchors.
  Vector2 GetSizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta);

  /// From the lower left anchor to the lower left corner, and from the upper right one to the upper right corner.
  /// Setting one leaves the other corner where it is.
  Vector2 GetOffsetMin() const;
  Vector2 GetOffsetMax() const;
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, GetOffsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(GetOffsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);

  /// Fractions of the parent's rectangle. Setting them, or the pivot, keeps the anchored position and the size delta.
  Vector2 GetAnchorMin() const { return _anchorMin; }
  Vector2 GetAnchorMax() const { return _anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 GetPivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);

  /// Lower left, upper left, upper right, lower right. On an overlay canvas the world is the screen, in pixels.
  std::array<Vector2, 4> GetWorldCorners() const;
  Bounds GetWorldBounds() const;
  /// The upright box around it in another object's space.
  Rect GetRectIn(const SceneObject& space) const;
  bool ContainsWorldPoint(Vector2 point) const;

  /// Through the canvas that shows it, or else the main camera.
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  Vector2 LocalToScreen(Vector2 localPoint) const;

 private:
  void OnAuthored(const Origin&) override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnParentChanged() override;

  void CatchUp() const;
  void AdoptParent() const;
  void Place() const;
  void PlaceChildren() const;
  Rect ParentRect() const;
  Vector2 AnchorPointIn(const Rect& parent) const;

  // Settings
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{0, 0};
  mutable Vector2 _anchoredPosition{0, 0};
  /// The local position that this last gave its object: any other means that the object was moved directly.
  /// A setting only so that clones get it.
  mutable Vector2 _placedAt{0, 0};

  mutable bool _isPlaced = false;
  mutable Ref<SceneObject> _parent;
  mutable Ref<RectTransform> _parentRect;
  mutable Vector2 _anchorPoint{0, 0};
  mutable Rect _rect;
};

}  // namespace engine
