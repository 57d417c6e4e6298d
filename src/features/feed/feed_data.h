#pragma once

#include <memory>

#include "cloud/client/app_content_data.h"
#include "features/feed/feed_item_cta.h"
#include "framework/mivo.h"

namespace mivo {

/// How an item of the feed is drawn: wide or tall.
ENGINE_ENUM(LayoutType, LandscapeBanner = 1, PortraitBanner = 2);

/// What a tap on an item of the feed does.
ENGINE_ENUM(CTAType, None = -1, Game = 0, Bundle = 1, GameContent = 2, CustomUrl = 3);

/// One news item of the feed. It carries its own call to action, which refers back to it, so it is never copied.
struct FeedItemData : std::enable_shared_from_this<FeedItemData> {
  struct Assets {
    std::string roundPhotoUrl;
    std::string coverPhotoUrl;
  };

  struct CTAData {
    int gameId = 0;
    int bundleId = 0;
    std::string url;
    AppContentData appContentData;
  };

  int feedId = 0;
  LayoutType layout = LayoutType::LandscapeBanner;
  int CMSFeedId = 0;
  std::string title;
  std::string description;
  /// When it was made, in Unix seconds.
  int64_t timestamp = 0;
  Assets assets;
  CTAType ctaType = CTAType::Game;
  CTAData ctaData;
  FeedItemCTA feedItemCTA{*this};

  FeedItemData() = default;
  FeedItemData(const FeedItemData&) = delete;
  FeedItemData& operator=(const FeedItemData&) = delete;

  /// The banner-click item of the feed, with the feed's publication stamp.
  void SendAnalyticsEvent(std::string subCategory) const;
};

/// The feed as the server sent it: its items in display order and its publication stamp.
struct FeedData {
  std::vector<std::shared_ptr<FeedItemData>> items;
  int64_t publishTimestamp = 0;
};

/// Reads the feed's JSON, the reply's payload or the cached copy.
namespace FeedParser {

/// Every item must be an object with a readable "date_created"; otherwise nothing is given and `data` stays.
bool TryParse(const Json* feedDataJson, std::shared_ptr<FeedData>& data);

}  // namespace FeedParser

}  // namespace mivo
