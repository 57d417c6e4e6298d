#pragma once

#include "game/core/interaction/game_ui_element.h"

namespace game {

/// Opens the phone, and is out of sight until that has closed again.
class PhoneButton : public GameUIElement {
  ENGINE_TYPE(PhoneButton);

 public:
  static inline StaticEvent<> OnPhoneButtonClickAction;

  void OnPointerDown(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void Animate(bool value);

  bool _isInteractable = true;
};

}  // namespace game
