#include "features/hub/hub_feature_scenes.h"

#include "features/feed/feed_view.h"

namespace mivo::HubFeatureScenes {

namespace {

void Open(std::string_view name) {
  if (Scenes::Exists(name) && !Scenes::FindLoaded(name)) Scenes::Load(name, LoadMode::Additive);
}

void Close(std::string_view name) {
  if (Scenes::FindLoaded(name)) Scenes::Unload(name);
}

}  // namespace

void OpenLibrary() { Open(LIBRARY); }
void OpenMyGames() { Open(MY_GAMES); }
void OpenFeed() {
  if (!*FeedView::IsSceneOpen && !Scenes::FindLoaded(FEED)) FeedView::OpenScene();
}
void CloseLibrary() { Close(LIBRARY); }
void CloseMyGames() { Close(MY_GAMES); }
void CloseFeed() {
  if (!*FeedView::IsSceneOpen) return;
  if (const Ref<FeedView>& view = FeedView::Instance) return view->CloseScene();
  Close(FEED);
}

}  // namespace mivo::HubFeatureScenes
