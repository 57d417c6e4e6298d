/*
 * Runs one home-screen icon: a tap is announced through a static event that carries the icon
 * itself, and a delayed scale tween shows or hides it in step with its row. Taps are ignored from
 * the start of a tween until the icon has fully grown back.
 */
#include "game/world/phone/application.h"

#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "game/world/phone/contacts/contacts_content.h"
#include "game/world/phone/phone.h"

namespace game {

REGISTER_COMPONENT(Application, GameUIElement, _applicationType);

namespace {
constexpr float kPopSeconds = 0.15f;
constexpr float kRowDelay = 0.05f;
}  // namespace

void Application::OnCreate() {
  Phone::OnPhoneEndAnimationAction.Add(this, [this](bool isOpen) {
    if (isOpen && _applicationType == ApplicationType::Contacts && ContactsContent::IsContactsFirstTime()) Open();
  });
}

void Application::Open() {
  if (!_isInteractable) return;
  SoundManager::instance->Play("Button Click 1");
  OnApplicationClickAction(*this);
}

void Application::Animate(bool value) {
  _isInteractable = false;
  // Two icons share a row: sibling indices 0 and 1 give row 0, while index 5 gives row 2, which
  // starts after 0.1 s.
  const int row = GetObject().GetSiblingIndex() / 2;
  Tween::Scale(this, value ? 1 : 0, kPopSeconds)
      .Delay(static_cast<float>(row) * kRowDelay)
      .OnComplete(this, [this, value] {
        _isInteractable = value;
        // No icon starts later than the last sibling, so its end stands for the whole set.
        const bool isLast = GetObject().GetSiblingIndex() == GetObject().GetParent()->GetChildCount() - 1;
        if (isLast) OnApplicationEndAnimationAction(value);
      });
}

}  // namespace game
