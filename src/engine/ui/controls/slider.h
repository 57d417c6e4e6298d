#pragma once

#include "engine/scene/call_list.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

/// A value between two ends that a press or a drag along its rectangle chooses. Its fill reaches from the start to the
/// value, and its handle sits at the value; both are stretched across the other axis by their anchors:
///
///     "Slider": { "_fill": "Fill", "_handle": "Knob", "_maxValue": 5, "_wholeNumbers": true, "_value": 3 }
class Slider : public Selectable, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_TYPE(Slider);

 public:
  ENGINE_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

  /// With the new value, after the calls that its data binds.
  Event<float> OnValueChanged;

  float GetValue() const { return _value; }
  /// Kept between the ends, and whole when it has to be. Tells of a change.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float GetMinValue() const { return _minValue; }
  float GetMaxValue() const { return _maxValue; }
  /// 0 at the start and 1 at the end.
  float GetNormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override {}

 protected:
  void OnActivate() override;

 private:
  void Set(float value, bool notify);
  float Fit(float value) const;
  void FollowPointer(const PointerEvent& event);
  void Show() const;
  bool IsVertical() const { return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom; }
  bool IsReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

  // Settings
  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
  Direction _direction = Direction::LeftToRight;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  float _value = 0;
  CallList _onValueChanged;
};

}  // namespace engine
