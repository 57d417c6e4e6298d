#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(Graphic, UiComponent, _color, _material, _raycastTarget, SetColor, SetAlpha, SetRaycastTarget);
REGISTER_COMPONENT(TouchArea, Graphic);

Color Graphic::GetTint() const {
  const auto elapsed = static_cast<float>(Time::GetRealTime() - _tintStartTime);
  return elapsed >= _tintSeconds ? _tintTo : Lerp(_tintFrom, _tintTo, elapsed / _tintSeconds);
}

void Graphic::FadeTint(Color tint, float seconds) {
  _tintFrom = GetTint();
  _tintTo = tint;
  _tintStartTime = Time::GetRealTime();
  _tintSeconds = seconds;
}

Ref<Canvas> Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(Include::Inactive); }

std::optional<Vector2> Graphic::GetTouchPoint() {
  const RectTransform& rect = GetRectTransform();
  return rect.LocalToScreen(rect.GetRect().GetCenter());
}

Bounds Graphic::GetLocalBounds() const {
  const Rect rect = GetRectTransform().GetRect();
  return Bounds::FromSize(rect.GetCenter(), Abs(rect.GetSize()));
}

Paint Graphic::GetPaint() const { return {.color = _color * GetTint(), .material = _material.Find()}; }

}  // namespace engine
