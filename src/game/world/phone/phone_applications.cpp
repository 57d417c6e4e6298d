/*
 * Collects the home screen's icons and animates them together. When the icons report that they are
 * hidden, the viewport is switched off, so Animate has to switch it on again before it grows them.
 */
#include "game/world/phone/phone_applications.h"

#include "game/world/phone/application.h"
#include "game/world/phone/screen_recording_manager.h"

namespace game {

REGISTER_COMPONENT(PhoneApplications, Component, _viewport);

void PhoneApplications::OnCreate() {
  Application::OnApplicationEndAnimationAction.Add(this, [this](bool areShown) { _viewport->SetActive(areShown); });
}

void PhoneApplications::Init() {
  for (const Ref<Application>& icon : _viewport->GetComponentsInChildren<Application>(Include::Inactive)) {
    if (icon->GetApplicationType() == ApplicationType::Camera && !ScreenRecordingManager::IsAPIAvailable()) {
      icon->GetObject().Destroy();
    } else {
      // Nothing clears this list, so a second Init would enter the icons twice.
      _applications.push_back(icon);
    }
  }
}

void PhoneApplications::Animate(bool value) {
  if (value) _viewport->SetActive(true);
  for (const Ref<Application>& icon : _applications) icon->Animate(value);
}

}  // namespace game
