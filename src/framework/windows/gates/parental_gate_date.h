#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/windows/gates/parental_gate.h"

namespace mivo {

/// Asks for an adult's year of birth. Any other year shakes the panel and may be tried again.
class ParentalGateDate : public ParentalGate {
  ENGINE_TYPE(ParentalGateDate);

 public:
  /// Whether it was passed.
  static inline StaticEvent<bool> OnCloseAction;

  void OnTapNumber(int number);
  void OnTapUndo();
  void OnTapClose();

 private:
  void OnCreate() override;
  void SetTask() override;
  ParentalGateType GetGateType() const override { return ParentalGateType::Date; }
  void ShowDigits(std::string digits);
  void CheckYear();
  /// False while the panel shakes or leaves, when taps are ignored.
  bool TakeTap() const;
  void Leave(Callback<> onGone);

  // Settings
  Ref<SceneObject> _window;
  std::vector<Ref<Text>> _dateDigitsTexts;

  std::string _digits;
  Vector2 _startScale;
  float _startRotation = 0;
  Tween _motion;
};

}  // namespace mivo
