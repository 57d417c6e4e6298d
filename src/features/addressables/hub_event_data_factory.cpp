/*
 * Turns clicks on the feature screens into lists of strings for
 * EventDataFactory::CreateUserInteraction. A list starts with the screen and what was clicked; the
 * details follow by position alone, so their order carries their meaning.
 */
#include "features/addressables/hub_event_data_factory.h"

#include "cloud/analytics/event_data_factory.h"

namespace mivo {

namespace {

// Spelled out because std::to_string would turn a bool into 1 or 0.
std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void HubEventDataFactory::CreateButtonClick(std::string buttonName) {
  EventDataFactory::CreateUserInteraction({"AF_ActionBar", std::move(buttonName)});
}

// Target game 12 at position 3, installed, gives AF_ActionBar, BannerClick, 12, 3, True.
void HubEventDataFactory::CreateBannerClick(int targetGameId, int position, bool isInstalled) {
  EventDataFactory::CreateUserInteraction(
      {"AF_ActionBar", "BannerClick", std::to_string(targetGameId), std::to_string(position), Flag(isInstalled)});
}

// The current game goes before the target game.
void HubEventDataFactory::CreateMyGamesBannerClick(int currentGameId, int targetGameId, int position,
                                                   bool isInstalled) {
  EventDataFactory::CreateUserInteraction({"AF_MyGames", "BannerClick", std::to_string(currentGameId),
                                           std::to_string(targetGameId), std::to_string(position), Flag(isInstalled)});
}

// Has no installed flag, so its list ends at the position.
void HubEventDataFactory::CreateMyGamesSuggestedGameClick(int currentGameId, int targetGameId, int position) {
  EventDataFactory::CreateUserInteraction({"AF_MyGames", "SuggestionClick", std::to_string(currentGameId),
                                           std::to_string(targetGameId), std::to_string(position)});
}

void HubEventDataFactory::CreateFeedBannerClick(std::string subCategory, std::string contentId,
                                                int64_t publishTimestamp) {
  EventDataFactory::CreateUserInteraction(
      {"AF_Feed", "BannerClick", std::move(subCategory), std::move(contentId), std::to_string(publishTimestamp)});
}

}  // namespace mivo
