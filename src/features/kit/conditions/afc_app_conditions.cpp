/*
 * Answers questions about the app, the device and the player by asking the framework anew on each
 * call, with no state kept here beyond the settings. A condition whose manager does not exist logs
 * an error and counts as not met.
 */
#include "features/kit/conditions/afc_app_conditions.h"

#include "cloud/analytics/analytics_manager.h"
#include "cloud/client/mivo_game_mode_manager.h"
#include "cloud/client/user.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCFirstAppLaunchConditionHandler, AFCConditionHandlerBase);
REGISTER_COMPONENT(AFCGameInReviewConditionHandler, AFCConditionHandlerBase);
REGISTER_COMPONENT(AFCHasAccessTokenConditionHandler, AFCConditionHandlerBase);
REGISTER_COMPONENT(AFCPlatformConditionHandler, AFCConditionHandlerBase, _platformType);
REGISTER_COMPONENT(AFCSceneNameConditionHandler, AFCConditionHandlerBase, _sceneName);
REGISTER_COMPONENT(AFCScreenTypeHandler, AFCConditionHandlerBase, _uScreenType);

bool AFCFirstAppLaunchConditionHandler::IsConditionMet() { return Utils::IsFirstAppLaunch(); }

bool AFCGameInReviewConditionHandler::IsConditionMet() {
  const Ref<MivoGameModeManager>& gameMode = MivoGameModeManager::Instance;
  // Only logs; the null test in the return below is what prevents the access. A false result can
  // therefore mean either that the game is not in review or that there is no manager to ask.
  if (!gameMode) Utils::SystemLogError("MivoGameModeManager is null!", this);
  return gameMode && gameMode->IsGameInReview;
}

bool AFCHasAccessTokenConditionHandler::IsConditionMet() { return User::HasAccessToken(); }

bool AFCPlatformConditionHandler::IsConditionMet() { return Utils::GetPlatformTypeForCloud() == _platformType; }

bool AFCSceneNameConditionHandler::IsConditionMet() {
  const Ref<AnalyticsManager>& analytics = AnalyticsManager::Instance;
  if (!analytics) Utils::SystemLogError("AnalyticsManager is null!", this);
  // Compares with the scene name that analytics tracks, so the answer changes only when that name
  // does.
  return analytics && analytics->CurrentSceneName == _sceneName;
}

bool AFCScreenTypeHandler::IsConditionMet() { return Utils::GetUScreenType() == _uScreenType; }

}  // namespace mivo
