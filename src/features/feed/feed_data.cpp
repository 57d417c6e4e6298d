/*
 * Turns the feed's JSON into items, tolerating loosely typed fields but not a broken structure.
 * FeedParser::TryParse walks the item list and hands each entry to TryParseItem, whose small
 * readers replace missing, null or unreadable members with defaults. The result is assembled apart
 * from the caller's feed and handed over only when complete. FeedItemData also reports taps,
 * taking the publication stamp from the feed manager.
 */
#include "features/feed/feed_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/iso_date.h"
#include "engine/core/strings.h"
#include "features/addressables/hub_event_data_factory.h"
#include "features/feed/feed_data_manager.h"
#include "framework/utils/json_access.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

/// A member that is there and not null.
const Json* Given(const Json& item, std::string_view key) {
  const auto found = item.find(key);
  return found == item.end() || found->is_null() ? nullptr : &*found;
}

/// A whole number that fits, from a number or its text; anything else is `fallback`.
template <class T>
T NumberOf(const Json* value, T fallback = 0) {
  if (!value) return fallback;
  if (value->is_number_integer()) {
    const auto number = value->get<int64_t>();
    // The range is checked before the narrowing cast: with T as int, 3000000000 gives the fallback
    // instead of a wrapped number. A fractional JSON number such as 7.5 matches neither branch and
    // gives the fallback too.
    if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max()) return T(number);
    return fallback;
  }
  if (value->is_string()) {
    if (const std::optional<int64_t> number = ParseLong(value->get<std::string>());
        number && *number >= std::numeric_limits<T>::min() && *number <= std::numeric_limits<T>::max())
      return T(*number);
  }
  return fallback;
}

std::string TextOf(const Json* value) {
  if (!value) return "";
  // A value that is not text is written out as JSON, so a number 5 reads as "5".
  return value->is_string() ? value->get<std::string>() : WriteJson(*value);
}

/// A list of ids, sent as the text of a JSON list ("[3,7]"); a list itself is taken too.
std::vector<int> IdsOf(const Json* value) {
  if (!value) return {};
  if (value->is_array()) {
    std::vector<int> ids;
    // An entry that is no number becomes 0 rather than being dropped, so [3,"x",7] keeps three
    // places.
    for (const Json& id : *value) ids.push_back(NumberOf<int>(&id));
    return ids;
  }
  const std::string text = TextOf(value);
  return Trim(text).empty() ? std::vector<int>() : Utils::GetListFromString<int>(text);
}

CTAType CtaTypeOf(const Json* value) {
  const std::string text = TextOf(value);
  // A missing or blank type means Game, and Game is also the default handed to the enum lookup.
  return Trim(text).empty() ? CTAType::Game : Utils::GetEnumFromString(text, CTAType::Game);
}

std::shared_ptr<FeedItemData> TryParseItem(const Json& json) {
  if (!json.is_object()) {
    Utils::SystemLogError("Feed item is not an object!");
    return nullptr;
  }
  const std::string dateCreated = TextOf(Given(json, "date_created"));
  // The date comes back in milliseconds and is stored in whole seconds, rounded down: 1500 becomes
  // 1 and -1500 becomes -2.
  const std::optional<int64_t> milliseconds = ParseIsoDate(dateCreated);
  if (!milliseconds) {
    Utils::SystemLogError(fmt::format("Feed item date_created is not a date! date_created[{}]", dateCreated));
    return nullptr;
  }
  auto item = std::make_shared<FeedItemData>();
  item->CMSFeedId = NumberOf<int>(Given(json, "cms_feed_id"));
  item->feedId = NumberOf<int>(Given(json, "feed_id"));
  // The number is cast without a check against the enum. A missing layout gives 0, which names no
  // layout; FeedView::CreateItem then finds no template, logs it and skips the item.
  item->layout = static_cast<LayoutType>(NumberOf<int>(Given(json, "layout")));
  item->assets.roundPhotoUrl = TextOf(Given(json, "icon_url"));
  item->assets.coverPhotoUrl = TextOf(Given(json, "cover_photo_url"));
  item->title = TextOf(Given(json, "title"));
  item->description = TextOf(Given(json, "description"));
  // Floor division, so that a moment before 1970 stays before it.
  item->timestamp = *milliseconds / 1000 - (*milliseconds % 1000 < 0 ? 1 : 0);
  item->ctaType = CtaTypeOf(Given(json, "cta_type"));
  item->ctaData.gameId = NumberOf<int>(Given(json, "cta_game_id"));
  item->ctaData.bundleId = NumberOf<int>(Given(json, "cta_bundle_id"));
  item->ctaData.url = TextOf(Given(json, "cta_url"));
  item->ctaData.appContentData.actionType =
      static_cast<AppContentData::ActionType>(NumberOf<int>(Given(json, "cta_deep_link_action_type")));
  item->ctaData.appContentData.appContent = IdsOf(Given(json, "cta_game_content_ids"));
  return item;
}

}  // namespace

// The stamp is that of the feed held at the moment of the tap, not one kept with the item; it is 0
// when there is no manager or no feed.
void FeedItemData::SendAnalyticsEvent(std::string subCategory) const {
  const Ref<FeedDataManager>& manager = FeedDataManager::Instance;
  const int64_t publishTimestamp =
      manager && manager->CurrentFeedData() ? manager->CurrentFeedData()->publishTimestamp : 0;
  HubEventDataFactory::CreateFeedBannerClick(std::move(subCategory), std::to_string(feedId), publishTimestamp);
}

bool FeedParser::TryParse(const Json* feedDataJson, std::shared_ptr<FeedData>& data) {
  if (!feedDataJson || !feedDataJson->is_object()) {
    Utils::SystemLogError("feedDataJson is null!");
    return false;
  }
  const auto items = feedDataJson->find("items");
  if (items == feedDataJson->end() || !items->is_array()) {
    Utils::SystemLogError("items is null!");
    return false;
  }
  auto parsed = std::make_shared<FeedData>();
  for (const Json& json : *items) {
    std::shared_ptr<FeedItemData> item = TryParseItem(json);
    // One unreadable item rejects the whole feed, and the caller's data is still untouched here.
    if (!item) return false;
    parsed->items.push_back(std::move(item));
  }
  parsed->publishTimestamp = NumberOf<int64_t>(Given(*feedDataJson, "publish_timestamp"));
  data = std::move(parsed);
  return true;
}

}  // namespace mivo
