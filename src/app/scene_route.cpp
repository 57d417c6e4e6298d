#include "app/scene_route.h"

#include "features/feed/feed_view.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/loading_screen_manager.h"
#include "game/core/persistence/persistent_data_manager.h"

namespace app {

using namespace game;

void GoToScene(std::string_view name) {
  // The framework's overlays load over the current scene, as their tabs open them.
  if (name == mivo::FeedView::SCENE_NAME) return mivo::FeedView::OpenScene();
  const bool isGameScene = ParseEnum<SceneType>(name) || name.starts_with("Level_");
  if (isGameScene || PersistentDataManager::Instance) return GameSceneManager::LoadScene(name);
  Scenes::Load(name);
}

bool IsLoadingScreenShown() {
  return LoadingScreenManager::Instance && LoadingScreenManager::Instance->IsScreenShown();
}

}  // namespace app
