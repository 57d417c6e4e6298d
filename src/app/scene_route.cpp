#include "app/scene_route.h"

#include "features/feed/feed_view.h"
#include "features/my_games/my_games_view.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/loading_screen_manager.h"
#include "game/core/persistence/persistent_data_manager.h"

namespace app {

using namespace game;

bool IsOverlayScene(std::string_view name) {
  return name == mivo::MyGamesView::SCENE_NAME || name == mivo::FeedView::SCENE_NAME;
}

void GoToScene(std::string_view name) {
  // The framework's overlays load over the current scene, and one closes the other, as their tabs do.
  if (name == mivo::MyGamesView::SCENE_NAME) {
    if (mivo::FeedView::Instance) mivo::FeedView::Instance->CloseScene();
    return mivo::MyGamesView::OpenScene();
  }
  if (name == mivo::FeedView::SCENE_NAME) {
    if (mivo::MyGamesView::Instance) mivo::MyGamesView::Instance->CloseScene();
    return mivo::FeedView::OpenScene();
  }
  // Any other move leaves them first, as the hub's home tab does.
  if (mivo::MyGamesView::Instance) mivo::MyGamesView::Instance->CloseScene();
  if (mivo::FeedView::Instance) mivo::FeedView::Instance->CloseScene();
  const bool isGameScene = ParseEnum<SceneType>(name) || name.starts_with("Level_");
  if (isGameScene || PersistentDataManager::Instance) return GameSceneManager::LoadScene(name);
  Scenes::Load(name);
}

bool IsLoadingScreenShown() {
  return LoadingScreenManager::Instance && LoadingScreenManager::Instance->IsScreenShown();
}

}  // namespace app
