#pragma once

#include "engine/tween/tween.h"
#include "game/core/interaction/game_ui_element.h"

namespace game {

/// Leads from an application back to the phone's home screen. Its children are what is seen of it.
class PhoneBackButton : public GameUIElement {
  ENGINE_TYPE(PhoneBackButton);

 public:
  static inline StaticEvent<> OnBackButtonClickAction;

  /// Grows it or shrinks it away.
  Tween Animate(bool value);
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void SetChildrenActive(bool isActive);

  bool _isInteractable = false;
};

}  // namespace game
