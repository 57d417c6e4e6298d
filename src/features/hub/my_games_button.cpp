/*
 * Switching on closes the library and the feed before it opens the my-games screen; switching off
 * only restores the normal look.
 */
#include "features/hub/my_games_button.h"

#include "features/addressables/hub_event_data_factory.h"
#include "features/hub/hub_feature_scenes.h"
#include "features/my_games/my_games_manager.h"

namespace mivo {

REGISTER_COMPONENT(MyGamesButton, ToggleBase);

void MyGamesButton::OnSelected(bool byUserInput) {
  ToggleBase::OnSelected(false);
  if (!byUserInput) return;
  HubEventDataFactory::CreateButtonClick("MyGamesButton");
  // The fetch is asked for before the screen opens, and is skipped without a manager.
  WarmUp(MyGamesManager::Instance);
}

void MyGamesButton::OnValueChangedOverride(bool value) {
  if (!value) return OnUnSelected();
  OnSelected(true);
  HubFeatureScenes::CloseLibrary();
  HubFeatureScenes::CloseFeed();
  HubFeatureScenes::OpenMyGames();
}

}  // namespace mivo
