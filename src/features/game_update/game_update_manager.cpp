/*
 * Each load of a scene that maps to Home leads to a question to the cloud and, when the answer
 * holds an update, to the window with its cover. Control runs from the scene event into a routine
 * that waits for the cloud, then through the request's callback to `OnGameUpdate`.
 * `_isWaitingForCloud` links the event and the routine: it is raised for the wait alone.
 */
#include "features/game_update/game_update_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "features/game_update/game_update_window.h"
#include "framework/app/manager.h"
#include "framework/app/scene_map.h"
#include "framework/storage/remote_assets_gc_manager.h"
#include "framework/storage/remote_assets_manager.h"

namespace mivo {

REGISTER_COMPONENT(GameUpdateManager, Component);

void GameUpdateManager::OnCreate() {
  if (!BecomeTheInstance(*this, Instance)) return;
  Scenes::OnLoaded.Add(this, &GameUpdateManager::OnSceneLoaded);
}

void GameUpdateManager::OnSceneLoaded(Scene& scene, LoadMode) {
  // The flag drops before the request goes out, so a home scene loaded after that asks again even
  // if the first answer is still pending.
  if (Utils::GetAnalytcisSceneName(scene.GetName()) != SceneName::Home || _isWaitingForCloud) return;
  GetGameUpdateFromServer({this, &GameUpdateManager::OnGameUpdate});
}

void GameUpdateManager::GetGameUpdateFromServer(Callback<const GameUpdateResponse&> onResponse) {
  StartRoutine(SendWhenCloudIsReady(std::move(onResponse)));
}

Routine GameUpdateManager::SendWhenCloudIsReady(Callback<const GameUpdateResponse&> onResponse) {
  _isWaitingForCloud = true;
  co_await Until([] { return User::CanUseCloud(); });
  _isWaitingForCloud = false;
  Json parameters = Json::object();
  MivoCloudManager::Instance->SendOperation(std::string(OPERATION), &parameters,
                                            {this, [onResponse](const std::string& text) {
                                               const GameUpdateResponse response(text);
                                               response.Log(OPERATION);
                                               onResponse(response);
                                             }});
}

void GameUpdateManager::OnGameUpdate(const GameUpdateResponse& response) {
  // Failed responses arrive here too. They and answers without an update leave the texture group
  // as it was.
  if (!response.IsResultOk() || !response.hasUpdate) return;
  RemoteAssetsGCManager::AssetNames names;
  names.Add(RemoteAssetsManager::Instance->DownloadTextureIfNeeded(response.coverPhotoUrl, {},
                                                                   /*isSharedAsset=*/true));
  // Uses the same shared flag as the download above, so that the name is registered for the kind
  // of asset it was fetched as.
  RemoteAssetsGCManager::SetRequiredTextures(std::string(TEXTURES_GROUP_KEY), names, /*areSharedAssets=*/true);
  GameUpdateWindow::Open(response.coverPhotoUrl, response.isRequired, /*isReopening=*/false);
}

}  // namespace mivo
