/*
 * Slides the phone in and out and switches it between the home screen and an application. Static
 * events from the button, the icons, the contextual menu and the application content end up in
 * Animate or AnimateMainUI. Animate flips _isActive at once, while _isAnimating stays set until
 * the last tween calls FinishAnimation. Init has to run before the first opening, since it stores
 * the resting position from which both slides are computed.
 */
#include "game/world/phone/phone.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/sound/sound_manager.h"
#include "game/animations/ca_target.h"
#include "game/animations/menu/level_contextual_animation_menu.h"
#include "game/core/hints/ftue_spotlight.h"
#include "game/level/characters/level_character.h"
#include "game/world/phone/application.h"
#include "game/world/phone/application_content_base.h"
#include "game/world/phone/contacts/contacts_content.h"
#include "game/world/phone/phone_applications.h"
#include "game/world/phone/phone_back_button.h"
#include "game/world/phone/phone_body.h"
#include "game/world/phone/phone_button.h"
#include "game/world/phone/phone_time.h"

namespace game {

REGISTER_COMPONENT(Phone, Component, _parent, _collapseTab, _phoneContent, _header, _seperator, _applications, _time,
                   _backButton, _body, CollapseTabClick);

namespace {

constexpr float kSlideDistance = 660;
constexpr float kSlideSeconds = 0.1f;
constexpr float kTabOutX = -300;
constexpr float kTabInX = -100;
constexpr float kTabSeconds = 0.25f;
constexpr float kHeaderSeconds = 0.25f;

// Asked before the tab, a press in the level or a selected target may close the phone. The phone
// button, the contextual menu and the camera icon do not ask it.
bool IsHeldOpenByHint() { return ContactsContent::IsContactsFirstTime() || FTUESpotlight::IsOn(); }

bool IsCharacterPressed() {
  return std::ranges::any_of(*LevelCharacter::List,
                             [](const Ref<LevelCharacter>& character) { return character->IsPointerDown(); });
}

}  // namespace

void Phone::OnCreate() {
  PhoneButton::OnPhoneButtonClickAction.Add(this, [this] { Animate(!_isActive); });
  LevelContextualAnimationMenu::OnAnimationMenuOpenAction.Add(this, [this] { Animate(false, true); });
  CATargetEvents::OnSelectedAction.Add(this, [this](ICATarget&, bool isDrag) {
    if (!isDrag && !IsHeldOpenByHint()) Animate(false);
  });
  Application::OnApplicationClickAction.Add(this, &Phone::OnApplicationClick);
  ApplicationContentBase::OnApplicationContentCloseAction.Add(this, [this] { AnimateMainUI(false); });
}

void Phone::Init() {
  _openX = GetComponent<RectTransform>()->GetAnchoredPosition().x;
  _applications->Init();
}

PhoneBody& Phone::GetBody() const { return *_body; }

/// Late, so that whatever was pressed in this frame has heard of it.
void Phone::OnLateFrame() {
  if (!_isActive || !Input::PrimaryWentDown() || GameUIElement::FrameCount == Time::GetFrame()) return;
  // A character may be on its way here, so a press on one closes the phone only if it turns out to be a tap.
  if (!IsHeldOpenByHint() && !IsCharacterPressed()) Animate(false);
}

void Phone::CollapseTabClick() {
  if (_isAnimating || IsHeldOpenByHint()) return;
  SoundManager::instance->Play("Button Click 3");
  Animate(!_isActive);
}

void Phone::Animate(bool value, bool isImmediate) {
  // A repeated request for the same state stops here, so it neither restarts the slide nor sends
  // the events again.
  if (value == _isActive) return;
  _isActive = value;
  _isAnimating = true;
  OnPhoneBeginAnimateAction(value);
  // Drops steps still pending from the opposite direction; a late one could otherwise hide a phone
  // that is opening.
  Tween::CancelAll(this);
  Tween::CancelAll(_collapseTab);
  if (value) return SlideIn();

  Tween tuck = Tween::MoveLocalX(_collapseTab, kTabInX, kTabSeconds).With(Ease::InBack);
  // Immediate closing slides out while the tab is still tucking in, so it takes 0.1 s instead of
  // 0.25 + 0.1 = 0.35 s.
  if (isImmediate) return SlideOut();
  tuck.OnComplete(this, &Phone::SlideOut);
}

void Phone::SlideIn() {
  _parent->SetActive(true);
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  rect->SetAnchoredX(_openX + kSlideDistance);
  Tween::MoveAnchored(rect, {_openX, 0}, kSlideSeconds).OnComplete(this, [this] {
    Tween::MoveLocalX(_collapseTab, kTabOutX, kTabSeconds)
        .With(Ease::OutBack)
        .OnComplete(this, &Phone::FinishAnimation);
  });
}

void Phone::SlideOut() {
  Tween::MoveAnchored(GetComponent<RectTransform>(), {_openX + kSlideDistance, 0}, kSlideSeconds)
      .OnComplete(this, [this] {
        FinishAnimation();
        Tween::After(this, 0, [this] { _parent->SetActive(false); });
      });
}

void Phone::FinishAnimation() {
  _isAnimating = false;
  OnPhoneEndAnimationAction(_isActive);
}

void Phone::OnApplicationClick(Application& application) {
  application.GetApplicationType() == ApplicationType::Camera ? Animate(false) : AnimateMainUI(true);
}

// Towards an application, the icons and the header start at once, and the back button grows only
// when the clock has shrunk. On the way back the clock waits for the back button, and the icons
// wait for the header's 0.25 s, so that they return to the full layout.
void Phone::AnimateMainUI(bool value) {
  Tween header =
      Tween::Value(_header, value ? 0 : 1, value ? 1 : 0, kHeaderSeconds).OnUpdate(this, &Phone::SetHeaderShrink);
  if (value) {
    _applications->Animate(false);
    _time->Animate(false).OnComplete(this, [this] { _backButton->Animate(true); });
  } else {
    _backButton->Animate(false).OnComplete(this, [this] { _time->Animate(true); });
    header.OnComplete(this, [this] { _applications->Animate(true); });
  }
}

// Progress 0 is the home screen and 1 an application. The content loses 28.5 in height and moves
// down by half of that, 14.25, so with a centred pivot its lower edge stays at -478.5.
void Phone::SetHeaderShrink(float progress) {
  _header->SetOffsetMin({_header->GetOffsetMin().x, Lerp(877.0f, 850.0f, progress)});
  _seperator->SetAnchoredY(Lerp(393.5f, 365.0f, progress));
  _phoneContent->SetAnchoredY(Lerp(-45.0f, -59.25f, progress));
  _phoneContent->SetHeight(Lerp(867.0f, 838.5f, progress));
}

}  // namespace game
