/*
 * Switching the feed tab on closes the other two feature screens, opens the feed and clears the
 * dot for unseen news.
 */
#include "features/hub/feed_button.h"

#include "features/addressables/hub_event_data_factory.h"
#include "features/feed/feed_data_manager.h"
#include "features/hub/hub_feature_scenes.h"

namespace mivo {

REGISTER_COMPONENT(FeedButton, ToggleBase, _notif);

void FeedButton::OnCreate() {
  ToggleBase::OnCreate();
  const Ref<FeedDataManager>& feed = FeedDataManager::Instance;
  // Without a data manager the dot stays hidden.
  if (_notif) _notif->SetActive(feed && feed->ShouldUserSeeNewContent());
}

void FeedButton::OnSelected(bool byUserInput) {
  ToggleBase::OnSelected(false);
  if (!byUserInput) return;
  HubEventDataFactory::CreateButtonClick("FeedButton");
  WarmUp(FeedDataManager::Instance);
}

void FeedButton::OnValueChangedOverride(bool value) {
  if (!value) return OnUnSelected();
  OnSelected(true);
  HubFeatureScenes::CloseLibrary();
  HubFeatureScenes::CloseMyGames();
  HubFeatureScenes::OpenFeed();
  // The news is marked as well as the dot hidden, because `OnCreate` asks the data manager again
  // for the next button.
  if (const Ref<FeedDataManager>& feed = FeedDataManager::Instance) feed->MarkNewContentAsSeen();
  if (_notif) _notif->SetActive(false);
}

}  // namespace mivo
