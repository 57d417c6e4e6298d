#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The user-interaction records of the hub, my games and the feed.
namespace HubEventDataFactory {

void CreateButtonClick(std::string buttonName);
void CreateBannerClick(int targetGameId, int position, bool isInstalled);
void CreateMyGamesBannerClick(int currentGameId, int targetGameId, int position, bool isInstalled);
void CreateMyGamesSuggestedGameClick(int currentGameId, int targetGameId, int position);
void CreateFeedBannerClick(std::string subCategory, std::string contentId, int64_t publishTimestamp);

}  // namespace HubEventDataFactory

}  // namespace mivo
