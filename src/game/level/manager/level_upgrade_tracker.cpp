/*
 * Compares the build of the loaded save with the build that last changed the level. For a value of
 * 35, a save from build 34 is reset and one from 35 is kept.
 */
#include "game/level/manager/level_upgrade_tracker.h"

#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"
#include "game/core/persistence/persistent_data_manager.h"

namespace game {

namespace {
PerRun<std::string> lastApprovedSceneName;
}

bool LevelUpgradeTracker::ShouldResetCurrentLevelPD() {
  const std::string& sceneName = Scenes::GetActive().GetName();
  const int* changedInBuild = WenzoGameLevelUpgradeMap::Map.Find(sceneName);
  if (!changedInBuild) return false;
  if (*changedInBuild > SettingsManager::MainSettings().bundleVersionCode) {
    Utils::SystemLogError(fmt::format("value > currentBuildNumber! value[{}]", *changedInBuild));
    return false;
  }
  if (PersistentDataManager::Instance->GetLastLoadedDataBuildNumber() >= *changedInBuild) return false;
  // Stores the name while comparing it with the previous one. Approval makes LevelManager reload
  // the scene, so refusing a second approval in a row prevents endless reloading.
  if (std::exchange(*lastApprovedSceneName, sceneName) != sceneName) return true;
  Utils::SystemLogError(fmt::format("Same sceneName approved for reset more than once! sceneName[{}]", sceneName));
  return false;
}

}  // namespace game
