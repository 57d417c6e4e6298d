/*
 * Scales the back button in or out and passes presses on as a static event. Input is off from the
 * start of a tween until a growing one completes, so a press in between is dropped.
 */
#include "game/world/phone/phone_back_button.h"

#include "framework/sound/sound_manager.h"
#include "game/world/phone/contacts/contacts_content.h"

namespace game {

REGISTER_COMPONENT(PhoneBackButton, GameUIElement);

namespace {
constexpr float kPopSeconds = 0.15f;
}

Tween PhoneBackButton::Animate(bool value) {
  _isInteractable = false;
  // A finished shrink has switched the children off, so growing needs them back before the tween.
  SetChildrenActive(true);
  return Tween::Scale(this, value ? 1 : 0, kPopSeconds).OnComplete(this, [this, value] {
    _isInteractable = value;
    SetChildrenActive(value);
  });
}

void PhoneBackButton::OnPointerDown(const PointerEvent& event) {
  GameUIElement::OnPointerDown(event);
  if (!_isInteractable || ContactsContent::IsAnimating) return;
  SoundManager::instance->Play("Button Click 3");
  OnBackButtonClickAction();
}

void PhoneBackButton::SetChildrenActive(bool isActive) {
  for (const Ref<SceneObject>& child : GetObject().GetChildren()) child->SetActive(isActive);
}

}  // namespace game
