/*
 * Turns a press into a request to the phone and stays shrunk until Phone reports the end of its
 * closing. Animate also guards the input, which comes back only when a growing tween completes.
 */
#include "game/world/phone/phone_button.h"

#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "game/core/hints/ftue_ui_button.h"
#include "game/maker/menu/level_maker_menu_animator.h"
#include "game/world/phone/phone.h"

namespace game {

REGISTER_COMPONENT(PhoneButton, GameUIElement);

namespace {
constexpr float kPopSeconds = 0.5f;
}

void PhoneButton::OnCreate() {
  Phone::OnPhoneEndAnimationAction.Add(this, [this](bool isOpen) {
    if (!isOpen) Animate(true);
  });
  // Out of the way while a room is being furnished.
  LevelMakerMenuAnimator::OnMenuBeginAnimationAction.Add(this, [this](bool isOpening) { Animate(!isOpening); });
}

void PhoneButton::OnPointerDown(const PointerEvent& event) {
  GameUIElement::OnPointerDown(event);
  if (!_isInteractable) return;
  FTUEUIButton::SetPressedIfExists(GetObject());
  GetObject().SetRotation(0);
  SoundManager::instance->Play("Button Click 1");
  // Before the event, so that input is already off when the listeners react.
  Animate(false);
  OnPhoneButtonClickAction();
}

void PhoneButton::Animate(bool value) {
  _isInteractable = false;
  // An interrupted tween must not complete later and overwrite _isInteractable with its own value.
  Tween::CancelAll(this);
  Tween::Scale(this, value ? 1 : 0, kPopSeconds)
      .With(value ? Ease::OutBack : Ease::InBack)
      .OnComplete(this, [this, value] { _isInteractable = value; });
}

}  // namespace game
