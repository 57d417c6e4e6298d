/*
 * Switching the home tab on closes the feature screens and then picks the bar's view mode by the
 * scene underneath. That scene's name is recorded at creation and at later scene loads, but only
 * while the tab is on, and `ReturnToHomeScene` compares it with the game's home scene.
 */
#include "features/hub/back_home_button.h"

#include "features/addressables/hub_event_data_factory.h"
#include "features/hub/hub_buttons.h"
#include "features/hub/hub_canvas.h"
#include "features/hub/hub_feature_scenes.h"
#include "features/hub/hub_manager.h"
#include "framework/app/scene_map.h"
#include "framework/utils/timers.h"

namespace mivo {

REGISTER_COMPONENT(BackHomeButton, ToggleBase);

void BackHomeButton::OnCreate() {
  ToggleBase::OnCreate();
  if (IsOn()) _currentHomeSceneName = Scenes::GetActive().GetName();
  Scenes::OnLoaded.Add(this, &BackHomeButton::OnSceneLoaded);
}

void BackHomeButton::OnTeardown() { Scenes::OnLoaded.Remove(this); }

void BackHomeButton::OnSceneLoaded(Scene& scene, LoadMode) {
  if (!IsOn()) return;
  const SceneName kind = Utils::GetAnalytcisSceneName(scene.GetName());
  // Core scenes leave the recorded name as it was.
  if (!SceneNameExtensionMethods::IsCoreScene(kind)) _currentHomeSceneName = scene.GetName();
}

void BackHomeButton::OnSelected(bool byUserInput) {
  // The base gets false for either origin; the click event is sent here under the button's own
  // name.
  ToggleBase::OnSelected(false);
  if (byUserInput) HubEventDataFactory::CreateButtonClick("HomeButton");
}

void BackHomeButton::OnValueChangedOverride(bool value) {
  if (!value) return OnUnSelected();
  OnSelected(true);
  // Waiting for the end of the frame lets the toggle's change finish before any screen is closed.
  Utils::ExecuteAfterEndOfFrame(*this, [this] { ReturnToHomeScene(); });
}

void BackHomeButton::ReturnToHomeScene() {
  HubFeatureScenes::CloseLibrary();
  HubFeatureScenes::CloseMyGames();
  HubFeatureScenes::CloseFeed();
  const Ref<HubCanvas>& canvas = HubCanvas::Instance;
  if (!canvas || !canvas->GetHubButtons()) return;
  // Without a `HubManager` this is false, and the bar is hidden.
  const bool atHome = HubManager::Instance && _currentHomeSceneName == HubManager::Instance->GameHomeSceneName();
  if (atHome) {
    canvas->GetHubButtons()->ShowHubHomeMode();
  } else {
    canvas->GetHubButtons()->ShowHubSnapshotMode();
  }
}

}  // namespace mivo
