#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

REGISTER_COMPONENT(Slider, Selectable, _fill, _handle, _direction, _minValue, _maxValue, _wholeNumbers, _value,
                   _onValueChanged, SetValue, SetNormalizedValue);

float Slider::GetNormalizedValue() const {
  if (_maxValue == _minValue) return 0;
  return Clamp01((_value - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(_minValue + (_maxValue - _minValue) * Clamp01(normalized));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) { FollowPointer(event); }

void Slider::OnActivate() {
  Selectable::OnActivate();
  _value = Fit(_value);
  Show();
}

void Slider::Set(float value, bool notify) {
  value = Fit(value);
  if (value == _value) return;
  _value = value;
  Show();
  if (!notify) return;
  _onValueChanged(_value);
  OnValueChanged(_value);
}

float Slider::Fit(float value) const {
  if (!std::isfinite(value)) value = _minValue;
  value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
  return _wholeNumbers ? std::round(value) : value;
}

void Slider::FollowPointer(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  const RectTransform& rect = GetRectTransform();
  const Rect box = rect.GetRect();
  const Vector2 point = rect.ScreenToLocal(event.position);
  const float length = IsVertical() ? box.height : box.width;
  if (length <= 0) return;
  const float along = IsVertical() ? (point.y - box.y) / length : (point.x - box.x) / length;
  SetNormalizedValue(IsReversed() ? 1 - along : along);
}

void Slider::Show() const {
  const float at = IsReversed() ? 1 - GetNormalizedValue() : GetNormalizedValue();
  const auto span = [this](float from, float to) {
    return IsVertical() ? std::pair(Vector2(0, from), Vector2(1, to)) : std::pair(Vector2(from, 0), Vector2(to, 1));
  };
  if (_fill) {
    const auto [min, max] = IsReversed() ? span(at, 1) : span(0, at);
    _fill->SetAnchors(min, max);
  }
  if (_handle) {
    const auto [min, max] = span(at, at);
    _handle->SetAnchors(min, max);
  }
}

}  // namespace engine
