#include "features/kit/actions/afc_app_event_sources.h"

#include "cloud/client/user.h"
#include "framework/windows/gates/parental_gate_date.h"
#include "framework/windows/gates/parental_gate_math.h"
#include "framework/windows/window_manager.h"

namespace mivo {

REGISTER_COMPONENT(AFCAndroidBackButtonHandler, Component, _onClickEvent);
REGISTER_COMPONENT(AFCActiveSceneChangedHandler, Component, _onActiveSceneChangedEvent);
REGISTER_COMPONENT(AFCParentalGateEventHandler, Component, _onSuccessEvent, _onFailureEvent);
REGISTER_COMPONENT(AFCUserSyncHandler, Component, _onUserSyncedEvent);

// The key's handlers answer in turn and the last answer counts, so a hidden one stays out of the chain rather than
// answer no after a shown one; one shown again joins at the end, as the newest thing on the screen.
void AFCAndroidBackButtonHandler::OnActivate() {
  WindowManager::OnBackButtonAction.Add(this, &AFCAndroidBackButtonHandler::OnBackButton);
}

void AFCAndroidBackButtonHandler::OnDeactivate() { WindowManager::OnBackButtonAction.Remove(this); }

bool AFCAndroidBackButtonHandler::OnBackButton() {
  if (!IsActiveAndEnabled()) return false;
  _onClickEvent();
  return true;
}

void AFCActiveSceneChangedHandler::OnCreate() {
  Scenes::OnActiveChanged.Add(this, [this] {
    if (IsActiveAndEnabled()) _onActiveSceneChangedEvent();
  });
}

void AFCParentalGateEventHandler::OnCreate() {
  ParentalGateMath::OnCloseAction.Add(this, &AFCParentalGateEventHandler::OnGateClosed);
  ParentalGateDate::OnCloseAction.Add(this, &AFCParentalGateEventHandler::OnGateClosed);
}

void AFCParentalGateEventHandler::OnGateClosed(bool isPassed) {
  if (!IsActiveAndEnabled()) return;
  if (isPassed) {
    _onSuccessEvent();
  } else {
    _onFailureEvent();
  }
}

void AFCUserSyncHandler::OnCreate() {
  User::OnSyncAction.Add(this, [this] {
    if (IsActiveAndEnabled()) _onUserSyncedEvent();
  });
}

}  // namespace mivo
