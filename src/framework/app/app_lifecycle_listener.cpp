/*
 * Passes the engine's pause callback on to the managers. OnAppPause checks that this is the
 * registered instance, counts and logs the call, then branches to the static pause or resume half.
 * Managers tested against null may be absent and are skipped. The file manager and the two Android
 * objects are used on resume without a test, so they have to exist by then.
 */
#include "framework/app/app_lifecycle_listener.h"

#include "cloud/analytics/analytics_manager.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/mivo_game_mode_manager.h"
#include "engine/scene/app.h"
#include "features/addressables/addressables_manager.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/ios_bridges.h"
#include "framework/app/loader.h"
#include "framework/app/manager.h"
#include "framework/localization/localization_info.h"
#include "framework/storage/android_file_manager.h"
#include "framework/storage/android_rada_vovud_on_device_getter.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

REGISTER_COMPONENT(AppLifecycleListener, Component);

bool AppLifecycleListener::IsApplicationQuitting() { return App::IsQuitting(); }

void AppLifecycleListener::OnCreate() { BecomeTheInstance(*this, Instance); }

void AppLifecycleListener::OnAppPause(bool isPaused) {
  // A duplicate that BecomeTheInstance turned away must not count or forward the same pause again.
  if (Instance != this) return;
  // Counted ahead of the start-up test, so pauses there count too. One trip away adds two: 0
  // becomes 1 on pause and 2 on resume.
  Utils::SystemLog(fmt::format("OnAppPause[{}] Count[{}]", isPaused, ++*ApplicationPauseCounter));
  // In the loader's scene the managers may still be starting.
  if (Scenes::GetActive().GetName() == Loader::kSceneName) return;
  isPaused ? OnGamePause() : OnGameResume();
}

void AppLifecycleListener::OnGamePause() {
  OnGamePauseAction();
  if (MivoCloudManager::Instance) MivoCloudManager::Instance->OnGamePause();
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->OnGamePause();
}

void AppLifecycleListener::OnGameResume() {
  LocalizationInfo::OnGameResume();
  KeychainManager::OnGameResume();
  FileManager::instance->OnGameResume();
  if (Utils::IsAndroidBuild()) {
    AndroidRadaVovudOnDeviceGetter::Instance->OnGameResume();
    AndroidFileManager::Instance->OnGameResume();
  }
  if (Utils::IsIOS()) IOSMivoAPI::OnGameResume();
  if (MivoCloudManager::Instance) MivoCloudManager::Instance->OnGameResume();
  if (AddressablesManager::Instance) AddressablesManager::Instance->OnGameResume();
  if (MivoGameModeManager::Instance) MivoGameModeManager::Instance->OnGameResume();
  if (LibraryDataManager::Instance) LibraryDataManager::Instance->OnGameResume();
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->OnGameResume();
  OnGameResumeAction();
}

}  // namespace mivo
