#include "app/scene_route.h"

#include "features/library/screen/library_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/loading_screen_manager.h"
#include "game/core/persistence/persistent_data_manager.h"

namespace app {

using namespace game;

bool OpensOnTop(std::string_view name) { return name == mivo::LibraryManager::SCENE_NAME; }

void GoToScene(std::string_view name) {
  // The library opens over the scene that is showing, as its tab opens it.
  if (name == mivo::LibraryManager::SCENE_NAME) return mivo::LibraryManager::OpenScene();
  const bool isGameScene = ParseEnum<SceneType>(name) || name.starts_with("Level_");
  if (isGameScene || PersistentDataManager::Instance) return GameSceneManager::LoadScene(name);
  Scenes::Load(name);
}

bool IsLoadingScreenShown() {
  return LoadingScreenManager::Instance && LoadingScreenManager::Instance->IsScreenShown();
}

}  // namespace app
