// The stand-in's answers to my games and the feed: suggestions for every game asked, and a feed of five news items
// with a second page of two.
#include <nlohmann/json.hpp>

#include <fmt/chrono.h>

#include <chrono>

#include "support/cloud_stand_in.h"

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;
using Reply = LoopbackServer::Reply;
using Call = CloudStandIn::Call;

/// The shipped picture of a news item.
std::string FeedPicture(int item, std::string_view kind) { return fmt::format("PICTURE/feed_{}_{}", item, kind); }

/// A moment so long before now, as the server writes it.
std::string DateAgo(std::chrono::seconds ago) {
  const auto moment = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - ago);
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", moment);
}

struct NewsItem {
  int feedId;
  int picture;
  int layout;
  std::chrono::seconds age;
  const char* title;
  const char* description;
  const char* ctaType;
  Json cta;
};

Json ItemJson(const NewsItem& news) {
  Json item = {{"cms_feed_id", 100 + news.feedId},
               {"feed_id", news.feedId},
               {"layout", news.layout},
               {"icon_url", FeedPicture(news.picture, "round")},
               {"cover_photo_url", FeedPicture(news.picture, "cover")},
               {"title", news.title},
               {"description", news.description},
               {"date_created", DateAgo(news.age)},
               {"cta_type", news.ctaType}};
  item.update(news.cta);
  return item;
}

}  // namespace

void CloudStandIn::AnswerMyGamesAndFeed() {
  using namespace std::chrono_literals;
  const auto feed = [](const Call& call) {
    const Json sent = Json::parse(call.payload).value("feed_data", Json::object());
    const std::vector<NewsItem> firstPage = {
        {1,
         1,
         1,
         25min,
         "A new boat at the lake",
         "Take it out to the island and back, and fish from its deck.",
         "CustomUrl",
         {{"cta_url", "https://example.org/tavro-land/boat"}}},
        {2,
         2,
         2,
         3h,
         "Bake with us",
         "The bakery opens its oven: cakes, buns and a very tall pie.",
         "Game",
         {{"cta_game_id", 0}}},
        {3,
         3,
         1,
         26h,
         "Stars tonight",
         "Look up from the campsite: the stars are out, and so is the moon.",
         "Game",
         {{"cta_game_id", 0}}},
        {4,
         4,
         1,
         50h,
         "Pets at play",
         "The cat has a new ball, and the dog a new bed.",
         "Bundle",
         {{"cta_bundle_id", 0}}},
        {5,
         5,
         2,
         150h,
         "Music in the park",
         "Bring a drum, a horn or just your hands to clap.",
         "GameContent",
         {{"cta_game_id", 0}, {"cta_deep_link_action_type", 1}, {"cta_game_content_ids", "[1]"}}}};
    const std::vector<NewsItem> secondPage = {
        {6,
         2,
         1,
         200h,
         "Hats for everyone",
         "A hat for the sun, a hat for the rain, and one just for fun.",
         "None",
         {}},
        {7, 4, 2, 260h, "A new friend", "Someone new has moved into the street. Go and say hello!", "None", {}}};
    Json items = Json::array();
    const int lastFeedId = sent.value("last_feed_id", 0);
    for (const NewsItem& news : lastFeedId == 0 ? firstPage : lastFeedId == 5 ? secondPage : std::vector<NewsItem>()) {
      items.push_back(ItemJson(news));
    }
    return Json{{"items", items}, {"publish_timestamp", 1767000000000}};
  };
  Handle("feed", [this, feed](const Call& call) {
    return call.isSignedByDefault ? Refuse(403, "NO_DEVICE") : AcceptSigned(call, feed(call).dump());
  });
}

}  // namespace testing_support
