/*
 * Opens and closes the three tab screens, each opener checking first that its screen is not there
 * yet. A close goes through the screen's own view while one exists.
 */
#include "features/hub/hub_feature_scenes.h"

#include "features/feed/feed_view.h"
#include "features/library/screen/library_manager.h"
#include "features/my_games/my_games_view.h"

namespace mivo::HubFeatureScenes {

namespace {

void Close(std::string_view name) {
  if (Scenes::FindLoaded(name)) Scenes::Unload(name);
}

}  // namespace

void OpenLibrary() {
  if (!LibraryManager::Instance && !*LibraryManager::IsSceneOpen) LibraryManager::OpenScene();
}
void OpenMyGames() {
  if (!*MyGamesView::IsSceneOpen && !Scenes::FindLoaded(MY_GAMES)) MyGamesView::OpenScene();
}
void OpenFeed() {
  if (!*FeedView::IsSceneOpen && !Scenes::FindLoaded(FEED)) FeedView::OpenScene();
}
void CloseLibrary() { LibraryManager::CloseSceneIfOpen(); }
void CloseMyGames() {
  if (!*MyGamesView::IsSceneOpen) return;
  // The open flag can be set with no view instance to ask; the scene is then unloaded by name,
  // provided it is loaded.
  if (const Ref<MyGamesView>& view = MyGamesView::Instance) return view->CloseScene();
  Close(MY_GAMES);
}
void CloseFeed() {
  if (!*FeedView::IsSceneOpen) return;
  if (const Ref<FeedView>& view = FeedView::Instance) return view->CloseScene();
  Close(FEED);
}

}  // namespace mivo::HubFeatureScenes
