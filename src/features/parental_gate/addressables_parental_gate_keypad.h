#pragma once

#include "features/addressables/addressables_button.h"
#include "framework/mivo.h"

namespace engine {
class Text;
}

namespace mivo {

/// A birth-year question on a feature screen, in front of what is meant for grown-ups: a row of digit slots filled
/// from a keypad. A full row is judged at once, and only a year that makes its owner an adult opens the way.
class AddressablesParentalGateKeypad : public Component {
  ENGINE_TYPE(AddressablesParentalGateKeypad);

 public:
  static constexpr int MIN_AGE = 18;
  static constexpr int MAX_AGE = 120;
  static constexpr float SHAKE_DISTANCE = 100;
  static constexpr float SHAKE_SECONDS = 0.15f;

  void OnKeypadNumberButtonClick(int number);
  void OnKeypadDeleteButtonClick();
  void OnKeypadNumbersFull();
  /// Back to an empty row; with `shake` the keypad shakes its head.
  void ResetKeypad(bool shake);

  /// Whether a grown-up born in that year may pass in the current year.
  static bool IsYearValid(int year, int currentYear);

 private:
  void OnCreate() override;

  // Settings
  CallList _onDateValidEvent;
  /// In reading order; their number is the number of digits of the year.
  std::vector<Ref<Text>> _lines;

  int _currentLineIndex = 0;
};

/// Types its digit into every live keypad.
class AddressablesParentalGateKeypadNumberButton : public AddressablesButton {
  ENGINE_TYPE(AddressablesParentalGateKeypadNumberButton);

 public:
  static inline StaticEvent<int> OnKeypadNumberButtonClickAction;

 protected:
  void OnPointerClickInternal() override { OnKeypadNumberButtonClickAction(_number); }

 private:
  // Settings
  int _number = 0;
};

/// Takes back the last digit of every live keypad.
class AddressablesParentalGateKeypadDeleteButton : public AddressablesButton {
  ENGINE_TYPE(AddressablesParentalGateKeypadDeleteButton);

 public:
  static inline StaticEvent<> OnKeypadDeleteButtonClickAction;

 protected:
  void OnPointerClickInternal() override { OnKeypadDeleteButtonClickAction(); }
};

}  // namespace mivo
