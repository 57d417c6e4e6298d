#include "features/hub/hub_feature_scenes.h"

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
void OpenFeed() { Open(FEED); }
void CloseLibrary() { Close(LIBRARY); }
void CloseMyGames() { Close(MY_GAMES); }
void CloseFeed() { Close(FEED); }

}  // namespace mivo::HubFeatureScenes
