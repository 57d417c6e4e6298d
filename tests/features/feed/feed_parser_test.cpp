/*
 * Checks how FeedParser turns the server's JSON into feed data: which members it reads, what it
 * puts in place of missing or unfit values, and which faults make it refuse the feed. Parse gives
 * null for a refused feed, and ParseItem builds on it so that a test names just the members it
 * cares about.
 */
#include <nlohmann/json.hpp>

#include "features/feed/feed_data.h"
#include "support/game_test.h"

namespace mivo {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FeedParserTest : public testing_support::GameTest {
 protected:
  static std::shared_ptr<FeedData> Parse(std::string_view text) {
    std::shared_ptr<FeedData> data;
    const std::shared_ptr<Json> json = ParseJson(text);
    return FeedParser::TryParse(json.get(), data) ? data : nullptr;
  }
  /// A feed of one item, with these members over a plain one.
  static std::shared_ptr<FeedItemData> ParseItem(std::string_view members) {
    Json item = Json::parse(R"({ "feed_id": 5, "layout": 1, "date_created": "2026-03-14T10:00:00Z" })");
    // Members of the same name are replaced and others added, so a cta_type alone still leaves
    // feed_id 5, layout 1 and a valid date, without which the item would be refused.
    item.update(Json::parse(members));
    const std::shared_ptr<FeedData> data = Parse(Json{{"items", {item}}}.dump());
    return data ? data->items.at(0) : nullptr;
  }
};

TEST_F(FeedParserTest, AnItemTakesEveryMemberAndItsDateInUnixSeconds) {
  const std::shared_ptr<FeedData> data = Parse(R"({ "publish_timestamp": 1700000000123, "items": [{
      "cms_feed_id": 9, "feed_id": 42, "layout": 2, "icon_url": "https://a/round.png", "cover_photo_url": "https://a/cover.png",
      "title": "Boats", "description": "A new harbour", "date_created": "2026-03-14T10:00:00+02:00",
      "cta_type": "GameContent", "cta_game_id": 12, "cta_bundle_id": null, "cta_url": "https://example.org",
      "cta_deep_link_action_type": 2, "cta_game_content_ids": "[3,7]" }] })");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->publishTimestamp, 1700000000123);
  ASSERT_EQ(data->items.size(), 1u);
  const FeedItemData& item = *data->items[0];
  EXPECT_EQ(item.CMSFeedId, 9);
  EXPECT_EQ(item.feedId, 42);
  EXPECT_EQ(item.layout, LayoutType::PortraitBanner);
  EXPECT_EQ(item.assets.roundPhotoUrl, "https://a/round.png");
  EXPECT_EQ(item.assets.coverPhotoUrl, "https://a/cover.png");
  EXPECT_EQ(item.title, "Boats");
  EXPECT_EQ(item.description, "A new harbour");
  // This is 08:00 UTC on that day: the two hours of the zone are taken off 10:00.
  EXPECT_EQ(item.timestamp, 1773475200);
  EXPECT_EQ(item.ctaType, CTAType::GameContent);
  EXPECT_EQ(item.ctaData.gameId, 12);
  EXPECT_EQ(item.ctaData.bundleId, 0) << "null counts as absent";
  EXPECT_EQ(item.ctaData.url, "https://example.org");
  EXPECT_EQ(item.ctaData.appContentData.actionType, AppContentData::ActionType::FocusOnSelection);
  // The ids arrive as a string that itself holds a JSON array, not as an array.
  EXPECT_THAT(item.ctaData.appContentData.appContent, ElementsAre(3, 7));
  // Addresses are compared: the call to action refers to the very item that holds it, not to a
  // copy.
  EXPECT_EQ(&item.feedItemCTA.GetFeedItemModel(), &item);
}

TEST_F(FeedParserTest, TheCallToActionIsReadByNameInAnyCaseAndElseIsAGame) {
  // A number in text is taken by its value, so 3 is CustomUrl. Empty, unknown and absent names
  // fall back to Game, while none is a name of its own and gives None.
  const std::pair<const char*, CTAType> cases[] = {{R"({ "cta_type": "customurl" })", CTAType::CustomUrl},
                                                   {R"({ "cta_type": "BUNDLE" })", CTAType::Bundle},
                                                   {R"({ "cta_type": "3" })", CTAType::CustomUrl},
                                                   {R"({ "cta_type": "" })", CTAType::Game},
                                                   {R"({ "cta_type": "Teleport" })", CTAType::Game},
                                                   {R"({})", CTAType::Game},
                                                   {R"({ "cta_type": "none" })", CTAType::None}};
  for (const auto& [members, type] : cases) {
    const std::shared_ptr<FeedItemData> item = ParseItem(members);
    ASSERT_TRUE(item) << members;
    EXPECT_EQ(item->ctaType, type) << members;
  }
}

TEST_F(FeedParserTest, AnItemWithoutContentIdsHasNoneAndADateWithoutAZoneIsLocal) {
  // The zone is set two hours ahead of UTC, so 12:00 without a zone is 10:00 UTC, which is
  // 1773482400.
  Clock::Set(Clock::GetUtc(), 2 * 3600);
  const std::shared_ptr<FeedItemData> item = ParseItem(R"({ "date_created": "2026-03-14T12:00:00" })");
  ASSERT_TRUE(item);
  EXPECT_THAT(item->ctaData.appContentData.appContent, IsEmpty());
  EXPECT_EQ(item->timestamp, 1773482400);
  EXPECT_THAT(ParseItem(R"({ "cta_game_content_ids": "" })")->ctaData.appContentData.appContent, IsEmpty());
}

TEST_F(FeedParserTest, OneBrokenItemFailsTheWholeFeedAndLeavesTheDataAsItWas) {
  std::shared_ptr<FeedData> data = std::make_shared<FeedData>();
  const std::shared_ptr<FeedData> before = data;
  const auto parse = [&](std::string_view text) {
    const std::shared_ptr<Json> json = ParseJson(text);
    return FeedParser::TryParse(json.get(), data);
  };
  // The second item has no date at all, and that costs the whole feed. The errors are claimed
  // right after the parse that raised them: the same message gives 1 twice running, so the count
  // does not carry over.
  EXPECT_FALSE(parse(R"({ "items": [{ "feed_id": 1, "date_created": "2026-03-14" }, { "feed_id": 2 }] })"));
  EXPECT_EQ(ExpectError("date_created is not a date"), 1);
  EXPECT_FALSE(parse(R"({ "items": [{ "feed_id": 1, "date_created": "soon" }] })"));
  EXPECT_EQ(ExpectError("date_created is not a date"), 1);
  EXPECT_FALSE(parse(R"({ "items": [7] })"));
  EXPECT_EQ(ExpectError("Feed item is not an object!"), 1);
  EXPECT_FALSE(parse(R"({ "items": {} })"));
  EXPECT_EQ(ExpectError("items is null!"), 1);
  EXPECT_FALSE(FeedParser::TryParse(nullptr, data));
  EXPECT_EQ(ExpectError("feedDataJson is null!"), 1);
  // The pointer itself is compared: the five refused parses have not put another object in its
  // place.
  EXPECT_EQ(data, before);
  EXPECT_TRUE(parse(R"({ "items": [] })"));
  EXPECT_EQ(data->publishTimestamp, 0);
}

TEST_F(FeedParserTest, NumbersThatDoNotFitAreTakenAsAbsent) {
  // The feed's id is above the largest 32-bit integer, 2147483647, and the bundle's is one below
  // the smallest, -2147483648, so both become 0. The game's id is text, but it fits and is taken
  // as 17.
  const std::shared_ptr<FeedItemData> item =
      ParseItem(R"({ "feed_id": 99999999999, "cta_game_id": "17", "cta_bundle_id": -2147483649 })");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->feedId, 0);
  EXPECT_EQ(item->ctaData.gameId, 17);
  EXPECT_EQ(item->ctaData.bundleId, 0);
}

}  // namespace

}  // namespace mivo
