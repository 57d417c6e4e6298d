/*
 * Decides on each scene load whether the hub's bar is put up, kept or destroyed. OnCreate settles
 * which scene counts as home before it subscribes, so the handler has a name to compare with.
 * HubCanvas::Instance serves as the sign that a bar stands already.
 */
#include "features/hub/hub_manager.h"

#include "features/hub/hub_canvas.h"
#include "framework/app/scene_map.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/screen_type.h"

namespace mivo {

namespace {

constexpr std::string_view FALLBACK_PATH = "MivoCore/AF/ActionBar/Fallback_HubCanvas";
constexpr std::string_view DEFAULT_HOME_SCENE = "Home";
constexpr std::string_view PARENTS_SCENE = "ForParents";

}  // namespace

REGISTER_COMPONENT(HubManager, AddressablesFeatureBase);

void HubManager::OnCreate() {
  AddressablesFeatureBase::OnCreate();
  Instance = this;
  const std::optional<std::string> home =
      SettingsManager::instance ? SettingsManager::ExtraSettings().sceneMap.GetFirstGameSceneName(SceneName::Home)
                                : std::nullopt;
  _gameHomeSceneName = home && !home->empty() ? *home : std::string(DEFAULT_HOME_SCENE);
  Scenes::OnLoaded.Add(this, &HubManager::OnSceneLoaded);
}

void HubManager::OnTeardown() {
  AddressablesFeatureBase::OnTeardown();
  Scenes::OnLoaded.Remove(this);
  if (Instance == this) Instance = nullptr;
}

std::string HubManager::GetFallbackResourcesPath() const {
  return Utils::IsPortrait() ? std::string(FALLBACK_PATH) : fmt::format("{}_Landscape", FALLBACK_PATH);
}

void HubManager::OnSceneLoaded(Scene& scene, LoadMode mode) {
  const bool isHubScene =
      scene.GetName() == _gameHomeSceneName || Utils::GetAnalytcisSceneName(scene.GetName()) == SceneName::Snapshot;
  if (isHubScene) {
    if (!HubCanvas::Instance && !_isPreparing) TryInstantiateView();
    // Returning here keeps a standing bar even when the hub scene itself was loaded in Single
    // mode.
    return;
  }
  // An additive load leaves the bar alone. A Single load destroys it, except for the parents'
  // scene, which the bar outlives.
  if (mode == LoadMode::Single && HubCanvas::Instance && scene.GetName() != PARENTS_SCENE) {
    HubCanvas::Instance->GetObject().Destroy();
  }
}

}  // namespace mivo
