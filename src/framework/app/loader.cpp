#include "framework/app/loader.h"

#include "features/addressables/addressables_features_map.h"
#include "features/addressables/addressables_manager.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/platform.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

/// The editor counts as the platform that it is told to behave as.
bool RunsOn(Platform platform) {
  if (platform == Platform::Editor) return Utils::IsEditor();
  return platform == Platform::IOS ? Utils::IsIOS() : Utils::IsAndroid();
}

bool IsMadeAlready(const SceneObject& manager) {
  return std::ranges::any_of(Scenes::GetPersistent().ViewRoots(),
                             [&](const SceneObject* root) { return root->GetName() == manager.GetName(); });
}

}  // namespace

REGISTER_COMPONENT(Loader, Component, _managers, _featuresMap);

void Loader::OnCreate() {
  Utils::SetMainThreadID();
  if (Utils::IsEditor()) Utils::LoadEditorForcePlatformIfNeeded();
  for (const auto& [manager, only] : _managers) {
    if ((!only || RunsOn(*only)) && !IsMadeAlready(*manager)) Instantiate(*manager);
  }
  if (!_featuresMap) return;
  for (const Ref<SceneObject>& feature : _featuresMap->features) {
    if (feature && !IsMadeAlready(*feature)) Instantiate(*feature);
  }
}

Routine Loader::RunOnTop() {
  co_await Scenes::Load(kSceneName, LoadMode::Additive);
  // Unloading sooner would stop the loader before it has made the keep-alive objects.
  for (const Ref<Loader>& loader : Scenes::FindAll<Loader>()) {
    while (loader && !loader->_hasLaunched) co_await NextFrame();
  }
  Scenes::Unload(kSceneName);
}

Routine Loader::Launch() {
  // What is made below relies on the managers having started.
  co_await NextFrame();
  _hasLaunched = true;
  for (const Ref<SceneObject>& original : SettingsManager::ExtraSettings().keepAliveObjects)
    Instantiate(*original).KeepAcrossScenes();
  if (AddressablesManager::Instance) AddressablesManager::Instance->Init();

  if (Scenes::GetActive().GetIndex() != 0) co_return;
  Utils::IncrementStoredSettingInt(Utils::APP_LAUNCH_KEY);
  if (!OverrideLoadCompanySplash().value_or(false)) Scenes::Load("CompanySplash");
}

}  // namespace mivo
