#include "features/hub/hub_canvas.h"

#include "engine/input/input.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "features/hub/hub_buttons.h"
#include "features/hub/hub_manager.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/timers.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

constexpr std::string_view SWITCH_TRIGGER = "Switch";
/// The blocker stays unseen for a switch that ends sooner.
constexpr float CLICK_BLOCKER_DELAY = 0.3f;
constexpr float LONGEST_SWITCH_SECONDS = 1;
constexpr std::string_view PARENTS_SCENE = "ForParents";
/// The feature screens that open on top of the home scene, under the bar.
constexpr std::array<std::string_view, 3> FEATURE_SCENES = {"Library", "MyGames", "Feed"};

bool IsFeatureScene(std::string_view name) { return std::ranges::find(FEATURE_SCENES, name) != FEATURE_SCENES.end(); }

const std::string& HomeSceneName() {
  static const std::string fallback = "Home";
  return HubManager::Instance ? HubManager::Instance->GameHomeSceneName() : fallback;
}

}  // namespace

REGISTER_COMPONENT(HubCanvas, AddressablesFeatureViewBase, _hubButtons, _animator, _nextGameHandler, _canvas,
                   InvokeSwitchTabAction, GoHome, GoLibrary);

void HubCanvas::OnCreate() {
  AddressablesFeatureViewBase::OnCreate();
  Instance = this;
  GetObject().KeepAcrossScenes();
  _multiTouchEnabledOnAwake = Input::IsMultiTouchEnabled();
  Input::SetMultiTouchEnabled(false);
  Scenes::OnLoaded.Add(this, &HubCanvas::OnSceneLoaded);
  Scenes::OnUnloaded.Add(this, &HubCanvas::OnSceneUnloaded);
  const bool useNextGame = SettingsManager::instance && SettingsManager::ExtraSettings().useActionBarNextGameWidget;
  if (_nextGameHandler) _nextGameHandler->SetActive(useNextGame);
}

void HubCanvas::OnStart() {
  if (Scenes::GetActive().GetName() != HomeSceneName()) _hubButtons->ShowHubSnapshotMode();
}

void HubCanvas::OnTeardown() {
  AddressablesFeatureViewBase::OnTeardown();
  if (Instance == this) Instance = nullptr;
  Scenes::OnLoaded.Remove(this);
  Scenes::OnUnloaded.Remove(this);
  StopBlockingClicks();
  Input::SetMultiTouchEnabled(_multiTouchEnabledOnAwake);
}

void HubCanvas::OnSceneLoaded(Scene& scene, LoadMode) {
  const std::string& name = scene.GetName();
  if (name == HomeSceneName()) {
    if (_hubButtons->CurrentViewMode() != HubButtons::ViewMode::Home) _hubButtons->ShowHubHomeMode();
  } else if (name == PARENTS_SCENE) {
    if (_canvas) _canvas->SetEnabled(false);
  } else if (!IsFeatureScene(name)) {
    _hubButtons->ShowHubSnapshotMode();
  }
}

void HubCanvas::OnSceneUnloaded(Scene& scene) {
  const std::string& name = scene.GetName();
  if (name == PARENTS_SCENE) {
    if (_canvas) _canvas->SetEnabled(true);
    return;
  }
  // A screen that lay over the home scene, such as the languages, gives the bar back as it closes: otherwise the title
  // screen would stay without its tabs and the grown-ups' button until it is loaded again.
  if (IsFeatureScene(name) || Scenes::GetActive().GetName() != HomeSceneName()) return;
  if (_hubButtons->CurrentViewMode() != HubButtons::ViewMode::Snapshot) return;
  const bool featureScreenOpen = std::ranges::any_of(
      FEATURE_SCENES, [](std::string_view feature) { return static_cast<bool>(Scenes::FindLoaded(feature)); });
  featureScreenOpen ? _hubButtons->ShowHubWithoutHeader() : _hubButtons->ShowHubHomeMode();
}

void HubCanvas::GoHome() {
  _hubButtons->ActiveFooter();
  _hubButtons->HomeToggle()->SetIsOn(true);
}

void HubCanvas::GoLibrary() {
  _hubButtons->ActiveFooter();
  _hubButtons->LibraryToggle()->SetIsOn(true);
}

void HubCanvas::SwitchTab(Callback<> action) {
  _switchTabAction = std::move(action);
  // Until the new tab has acted, a tap elsewhere could leave the scene that its screen is about to open over.
  if (WindowManager::instance) WindowManager::instance->ShowClickBlocker(CLICK_BLOCKER_DELAY);
  _isSwitchingTab = true;
  // An animation that never reaches its switching point must not leave the screen untouchable.
  _blockTimer.Stop();
  _blockTimer = Utils::SetTimer(*this, LONGEST_SWITCH_SECONDS, [this] { StopBlockingClicks(); });
  _animator->SetTrigger(std::string(SWITCH_TRIGGER));
}

void HubCanvas::InvokeSwitchTabAction() {
  Callback<> action = std::exchange(_switchTabAction, {});
  StopBlockingClicks();
  action();
}

void HubCanvas::StopBlockingClicks() {
  _blockTimer.Stop();
  if (!std::exchange(_isSwitchingTab, false)) return;
  if (WindowManager::instance) WindowManager::instance->HideClickBlocker();
}

Vector3 HubCanvas::GetHeaderTopPosition() const { return GetTopPosition(_hubButtons->HeaderRectTransform()); }

Vector3 HubCanvas::GetFooterTopPosition() const { return GetTopPosition(_hubButtons->FooterRectTransform()); }

Vector3 HubCanvas::GetTopPosition(const Ref<RectTransform>& rect) const {
  if (!rect) return {};
  // Lower left, upper left, upper right, lower right.
  const std::array<Vector2, 4> corners = rect->GetWorldCorners();
  switch (GetOrientationType()) {
    case OrientationType::Portrait: {
      const Vector2 middle = (corners[1] + corners[2]) * 0.5f;
      return {middle, 0};
    }
    case OrientationType::Landscape: {
      const Vector2 middle = (corners[2] + corners[3]) * 0.5f;
      return {middle, 0};
    }
    case OrientationType::None: return {};
  }
  return {};
}

}  // namespace mivo
