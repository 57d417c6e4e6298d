/*
 * Picks the way into a scene by its name: an overlay opens itself, a game scene goes through the
 * game's scene manager, and the rest load directly. Other overlays are closed before the move
 * begins.
 */
#include "app/scene_route.h"

#include "features/feed/feed_view.h"
#include "features/library/screen/library_manager.h"
#include "features/my_games/my_games_view.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/loading_screen_manager.h"
#include "game/core/persistence/persistent_data_manager.h"

namespace app {

using namespace game;

bool IsOverlayScene(std::string_view name) {
  return name == mivo::MyGamesView::SCENE_NAME || name == mivo::FeedView::SCENE_NAME ||
         name == mivo::LibraryManager::SCENE_NAME;
}

namespace {

/// Opening one of the framework's overlays closes the others, as their tabs do, and any other move leaves them all.
void CloseOverlaysOtherThan(std::string_view name) {
  // The overlay being asked for is spared, so a move to it does not close it first.
  if (name != mivo::MyGamesView::SCENE_NAME && mivo::MyGamesView::Instance) mivo::MyGamesView::Instance->CloseScene();
  if (name != mivo::FeedView::SCENE_NAME && mivo::FeedView::Instance) mivo::FeedView::Instance->CloseScene();
  if (name != mivo::LibraryManager::SCENE_NAME) mivo::LibraryManager::CloseSceneIfOpen();
}

}  // namespace

void GoToScene(std::string_view name) {
  CloseOverlaysOtherThan(name);
  // The overlays load over the current scene.
  if (name == mivo::MyGamesView::SCENE_NAME) return mivo::MyGamesView::OpenScene();
  if (name == mivo::FeedView::SCENE_NAME) return mivo::FeedView::OpenScene();
  if (name == mivo::LibraryManager::SCENE_NAME) return mivo::LibraryManager::OpenScene();
  // "Level_7" counts as a game scene by its prefix alone. Other names also take the game's road
  // once the persistent data manager exists; before that they are loaded directly.
  const bool isGameScene = ParseEnum<SceneType>(name) || name.starts_with("Level_");
  if (isGameScene || PersistentDataManager::Instance) return GameSceneManager::LoadScene(name);
  Scenes::Load(name);
}

bool IsLoadingScreenShown() {
  // Without a loading screen manager the answer is false, so a wait for the screen to go ends at
  // once.
  return LoadingScreenManager::Instance && LoadingScreenManager::Instance->IsScreenShown();
}

}  // namespace app
