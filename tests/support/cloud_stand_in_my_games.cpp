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

/// The picture of a news item that the game ships, named as the catalogue names its own.
std::string FeedPicture(int item, std::string_view kind) {
  // Item 2 with the kind "round" gives media/feed/feed_2_round.png.
  return fmt::format("media/feed/feed_{}_{}.png", item, kind);
}

/// The maker's games as the shipped catalogue lists them, with what the service suggests beside each.
struct SuggestedGame {
  int id;
  const char* title;
  float rating;
  std::vector<int> suggestions;
};
// Each suggested id is also a row of this table, and no game suggests itself. A new id among the
// suggestions needs its own row, or it is sent without a title and rating.
const SuggestedGame kGames[] = {
    {100, "Tavro Land", 4.8f, {101, 105, 108, 102}},   {101, "Tavro Bakery", 4.6f, {106, 102, 100, 107}},
    {102, "Tavro Garden", 4.5f, {106, 101, 108, 100}}, {103, "Tavro Doctor", 4.7f, {100, 107, 104, 101}},
    {104, "Tavro Trains", 4.4f, {105, 108, 100, 103}}, {105, "Tavro Space", 4.6f, {104, 108, 107, 100}},
    {106, "Tavro Farm", 4.3f, {102, 101, 100, 103}},   {107, "Tavro Music", 4.5f, {100, 103, 105, 108}},
    {108, "Tavro Ocean", 4.7f, {105, 102, 104, 100}}};

/// Suggestions for the games asked, and what each suggested game shows.
Json Suggestions(const Json& gameIds) {
  // Both start as objects, so a request that matches nothing is answered with {} for each and not
  // with null.
  Json suggestions = Json::object();
  Json games = Json::object();
  for (const SuggestedGame& game : kGames) {
    // Asking for [100] gives the list 101, 105, 108, 102 under "100" and the details of those four
    // under games. Unknown ids are passed over, and a value that isn't an array matches nothing.
    if (!gameIds.is_array() || std::ranges::find(gameIds, Json(game.id)) == gameIds.end()) continue;
    suggestions[std::to_string(game.id)] = game.suggestions;
    for (const int id : game.suggestions) {
      const auto info = std::ranges::find(kGames, id, &SuggestedGame::id);
      if (info == std::end(kGames)) continue;
      // Keyed by id, so a game suggested by several of the asked games appears once. The float
      // widens to a double in JSON: 4.8f is written as 4.80000019 and some more digits, so compare
      // ratings with a tolerance.
      games[std::to_string(id)] = {{"title", info->title}, {"rating", info->rating}, {"icon_url", "USE_LIBRARY"}};
    }
  }
  return {{"suggestions", suggestions}, {"games", games}};
}

/// A moment so long before now, as the server writes it.
std::string DateAgo(std::chrono::seconds ago) {
  // Cut to whole seconds, since the format would otherwise print the clock's fractions after the
  // seconds.
  const auto moment = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - ago);
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", moment);
}

struct NewsItem {
  int feedId;
  // Separate from the feed id, so items can share a picture: items 6 and 7 reuse pictures 2 and 4.
  int picture;
  int layout;
  std::chrono::seconds age;
  const char* title;
  const char* description;
  const char* ctaType;
  // The fields that belong to the call to action, merged into the item's top level, or null when
  // it has none.
  Json cta;
};

Json ItemJson(const NewsItem& news) {
  // The two ids differ by 100, so item 1 has the cms_feed_id 101 and a mix-up between them shows.
  Json item = {{"cms_feed_id", 100 + news.feedId},
               {"feed_id", news.feedId},
               {"layout", news.layout},
               {"icon_url", FeedPicture(news.picture, "round")},
               {"cover_photo_url", FeedPicture(news.picture, "cover")},
               {"title", news.title},
               {"description", news.description},
               {"date_created", DateAgo(news.age)},
               {"cta_type", news.ctaType}};
  // An item written with {} holds a null here, and update throws on anything but an object.
  if (news.cta.is_object()) item.update(news.cta);
  return item;
}

}  // namespace

void CloudStandIn::AnswerMyGamesAndFeed() {
  using namespace std::chrono_literals;
  // Captures nothing, so the handler below can keep its own copy after this method has returned.
  const auto feed = [](const Call& call) {
    const Json sent = Json::parse(call.payload).value("feed_data", Json::object());
    // Ages grow from item to item and on into the second page, so the feed runs from newest to
    // oldest. The dates are worked out per request, which keeps "25 minutes ago" true however long
    // the test runs.
    const std::vector<NewsItem> firstPage = {
        {1,
         1,
         1,
         25min,
         "A party at the cabin",
         "Balloons, a ribbon to cut and a cake inside: the cabin is open.",
         "CustomUrl",
         {{"cta_url", "https://example.org/tavro-land/boat"}}},
        {2,
         2,
         2,
         3h,
         "Under the sea",
         "Put on a mask and swim with the whale, the fish and the octopus.",
         "Game",
         {{"cta_game_id", 101}}},
        {3,
         3,
         1,
         26h,
         "Snow in the square",
         "The tree is lit, the presents are wrapped, and the snowman has a hat.",
         "Game",
         {{"cta_game_id", 100}}},
        {4,
         4,
         1,
         50h,
         "All aboard!",
         "The little train leaves the station on the hour. Who drives today?",
         "Bundle",
         {{"cta_bundle_id", 1000120}}},
        {5,
         5,
         2,
         150h,
         "Morning on the farm",
         "The hens are up, the chicks are out, and the cow wants her breakfast.",
         "GameContent",
         {{"cta_game_id", 106}, {"cta_deep_link_action_type", 1}, {"cta_game_content_ids", "[1]"}}}};
    const std::vector<NewsItem> secondPage = {
        {6,
         2,
         1,
         200h,
         "Shells on the sea floor",
         "How many shells can you find before the whale swims by?",
         "None",
         {}},
        {7, 4, 2, 260h, "A new line", "The train now goes all the way to the lake. Wave from the window!", "None", {}}};
    Json items = Json::array();
    // A request without last_feed_id counts as 0 and gets the first page. The value 5, the last id
    // of that page, gets the second, and any other, such as 7 at the end of the second page, gets
    // an empty list, which ends the paging. Changing the last item of the first page means
    // changing the 5 as well.
    const int lastFeedId = sent.value("last_feed_id", 0);
    // The empty vector is a temporary, so the whole choice yields a copy of the page, which the
    // loop keeps alive until it ends.
    for (const NewsItem& news : lastFeedId == 0 ? firstPage : lastFeedId == 5 ? secondPage : std::vector<NewsItem>()) {
      items.push_back(ItemJson(news));
    }
    return Json{{"items", items}, {"publish_timestamp", 1767000000000}};
  };
  Handle("game-suggestions", [this](const Call& call) {
    // Refused before the payload is parsed, so an unregistered device gets 403 whatever it sent.
    if (call.isSignedByDefault) return Refuse(403, "NO_DEVICE");
    return AcceptSigned(call, Suggestions(Json::parse(call.payload).value("gameIds", Json::array())).dump());
  });
  Handle("feed", [this, feed](const Call& call) {
    return call.isSignedByDefault ? Refuse(403, "NO_DEVICE") : AcceptSigned(call, feed(call).dump());
  });
}

}  // namespace testing_support
