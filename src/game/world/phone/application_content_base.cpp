/*
 * Switches one application's content on and off in answer to the icons and the back button. Each
 * instance compares the clicked icon's type with its own, so the click that opens one also closes
 * the others.
 */
#include "game/world/phone/application_content_base.h"

#include "game/world/phone/phone_back_button.h"

namespace game {

REGISTER_COMPONENT(ApplicationContentBase, Component, _applicationType, _content);

void ApplicationContentBase::OnCreate() {
  Application::OnApplicationClickAction.Add(this, &ApplicationContentBase::OnApplicationClick);
  Application::OnApplicationEndAnimationAction.Add(this, [this](bool areIconsShown) {
    if (_isActive) OnApplicationEndAnimation(areIconsShown);
  });
  PhoneBackButton::OnBackButtonClickAction.Add(this, &ApplicationContentBase::OnBackButtonClick);
}

void ApplicationContentBase::OnApplicationClick(Application& application) {
  _isActive = application.GetApplicationType() == _applicationType;
  OnSetActive(_isActive);
}

void ApplicationContentBase::OnBackButtonClick() {
  // The flag is cleared before OnSetActive runs, because an override may read it while closing.
  // Content that is not open ignores the button.
  if (!std::exchange(_isActive, false)) return;
  OnSetActive(false);
  OnApplicationContentCloseAction();
}

}  // namespace game
