/*
 * Sets its object's scale each late frame from its distance to the viewport's middle.
 */
#include "engine/ui/controls/focus_effect.h"

#include "engine/ui/controls/scroll_view.h"

namespace engine {

REGISTER_COMPONENT(FocusEffect, UiComponent, _minScale, _maxScale, _range);

void FocusEffect::OnLateFrame() {
  if (!_view) _view = GetComponentInParent<ScrollView>();
  if (!_view) return;
  const RectTransform& viewport = _view->GetViewport();
  const Vector2 position = viewport.GetObject().InverseTransformPoint(GetObject().GetPosition());
  Vector2 offset = position - viewport.GetRect().GetCenter();
  // Only distance along the scrolling axis counts; vertical wins if both scroll.
  offset[_view->Scrolls(kVertical) ? kHorizontal : kVertical] = 0;
  // With the default settings, 250 units off the middle gives 0.875, and 500 or more 0.75.
  const float scale = Lerp(_maxScale, _minScale, InverseLerp(0, _range, Length(offset)));
  if (GetObject().GetLocalScale() != Vector2(scale)) GetObject().SetLocalScale(scale);
}

}  // namespace engine
