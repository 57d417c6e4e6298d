#pragma once

#include "framework/mivo.h"

// Components that turn the app's events into a template's configured events. Each acts only while it is active and
// enabled, and listens for as long as it exists; the back key's handler only while it is shown.
namespace mivo {

/// Takes the back key when no window is open, while it is active and enabled.
class AFCAndroidBackButtonHandler : public Component {
  ENGINE_TYPE(AFCAndroidBackButtonHandler);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  bool OnBackButton();

  // Settings
  CallList _onClickEvent;
};

/// When another scene becomes the active one.
class AFCActiveSceneChangedHandler : public Component {
  ENGINE_TYPE(AFCActiveSceneChangedHandler);

 private:
  void OnCreate() override;

  // Settings
  CallList _onActiveSceneChangedEvent;
};

/// When either parents' gate closes, passed or not.
class AFCParentalGateEventHandler : public Component {
  ENGINE_TYPE(AFCParentalGateEventHandler);

 private:
  void OnCreate() override;
  void OnGateClosed(bool isPassed);

  // Settings
  CallList _onSuccessEvent;
  CallList _onFailureEvent;
};

/// When the cloud user has synced.
class AFCUserSyncHandler : public Component {
  ENGINE_TYPE(AFCUserSyncHandler);

 private:
  void OnCreate() override;

  // Settings
  CallList _onUserSyncedEvent;
};

}  // namespace mivo
