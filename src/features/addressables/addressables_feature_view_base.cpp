/*
 * Ties a screen's lifetime to the state around it. The feature calls `Init` and then `OnCreated`,
 * because the opening report needs the manager and origin that `Init` stores. Teardown undoes the
 * mute, brings the display back, lets the feature release its template and then reports the close.
 */
#include "features/addressables/addressables_feature_view_base.h"

#include "cloud/analytics/analytics_context.h"
#include "engine/scene/app.h"
#include "features/kit/core/afc_fallback_handler.h"
#include "features/kit/remote_data/afcrd_handlers_manager.h"
#include "framework/screens/screen_orientation_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/screen_type.h"

namespace mivo {

REGISTER_COMPONENT(AddressablesFeatureViewBase, Component, _orientationType, _shouldMuteGameSound,
                   _removeContextOnDestroy, _analyticsID, _onCreated);

void AddressablesFeatureViewBase::OnCreate() {
  // Must mirror the call in `OnTeardown`, with the same channel left out, or the game stays
  // silent.
  if (_shouldMuteGameSound) Utils::SetGameSoundMute(true, {UNMUTED_CHANNEL});
}

void AddressablesFeatureViewBase::Init(Ref<AddressablesFeatureBase> manager, bool isAddressable) {
  _manager = std::move(manager);
  _isAddressable = isAddressable;
  // A shipped screen plays and makes only what the app has.
  if (!isAddressable && !HasComponent<AFCFallbackHandler>()) GetObject().AddComponent<AFCFallbackHandler>();
  const Ref<AFCRDHandlersManager> handlers = GetComponent<AFCRDHandlersManager>();
  // Needs both the component on the screen and settings from the server; otherwise the handlers
  // keep what the screen was built with.
  if (handlers && _manager && _manager->GetAFCRDHandlersData()) handlers->SetData(_manager->GetAFCRDHandlersData());
}

void AddressablesFeatureViewBase::OnCreated() {
  if (_manager) {
    _manager->CreateAnalyticsEvent({"Addressables_Instantiated", _isAddressable ? "Bundle" : "Fallback"});
    OnOpenAction(_manager->GetFeatureType());
  }
  _onCreated();
}

void AddressablesFeatureViewBase::OnTeardown() {
  // While the app shuts down, nothing is restored or reported.
  if (App::IsQuitting()) return;
  if (_shouldMuteGameSound) Utils::SetGameSoundMute(false, {UNMUTED_CHANNEL});
  const Ref<ScreenOrientationManager>& orientation = ScreenOrientationManager::Instance;
  if (orientation && orientation->GetGameScreenType() != Utils::GetScreenType())
    orientation->ReturnToGameOrientationIfNeeded();
  // A view that was never given to a feature has nothing to release or report.
  if (!_manager) return;
  if (_isAddressable) _manager->OnAddressableViewDestroy();
  _manager->CreateAnalyticsEvent({"Close"});
  if (_removeContextOnDestroy) Context::Clear(false);
  OnCloseAction(_manager->GetFeatureType());
}

}  // namespace mivo
