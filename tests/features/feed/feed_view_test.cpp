/*
 * Shows the feed screen with items that a test lists and checks its layout, texts, paging,
 * pictures and calls to action. Serve has to come before Open, because the handler answers the
 * first download with what _items holds at that time, while a request for a further page gets an
 * empty list. Open waits for the data, loads the content server's screen first if asked to, and
 * returns the live view. That view stays reachable through FeedView::Instance until the screen has
 * closed.
 */
#include "features/feed/feed_view.h"

#include <nlohmann/json.hpp>

#include "engine/core/screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/addressables/addressables_manager.h"
#include "features/feature_screen_test.h"
#include "features/feed/feed_data.h"
#include "features/feed/feed_data_manager.h"
#include "features/feed/feed_item_view.h"
#include "features/library/screen/library_manager.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::CloudStandIn;
using testing_support::LoopbackServer;

/// The feed of a server whose items a test lists, each as its members over a plain one.
class FeedViewTest : public FeatureScreenTest {
 protected:
  void OnLaunched() override {
    FeatureScreenTest::OnLaunched();
    _cloud.Handle("feed", [this](const CloudStandIn::Call& call) -> LoopbackServer::Reply {
      const Json sent = Json::parse(call.payload).at("feed_data");
      std::lock_guard lock(_mutex);
      _sent.push_back(sent);
      return _cloud.AcceptSigned(call, Json{{"items", sent.contains("last_feed_id") ? Json::array() : _items}}.dump());
    });
  }

  void Serve(std::vector<std::string_view> items) {
    // The lock is held until the list is complete, so the handler cannot meet a half-built one.
    std::lock_guard lock(_mutex);
    _items = Json::array();
    for (const std::string_view members : items) {
      // Numbers follow the place in the list: the first item gets id 40 and /cover0.png, the
      // second 41 and /cover1.png. The test's members are laid over these last, so they win, and
      // an empty object leaves the item plain.
      Json item = {{"feed_id", _items.size() + 40},
                   {"layout", 1},
                   {"title", "News"},
                   {"date_created", "2026-03-14T09:00:00Z"},
                   {"cover_photo_url", ServePicture(fmt::format("/cover{}.png", _items.size()))},
                   {"icon_url", ServePicture(fmt::format("/round{}.png", _items.size()))}};
      item.update(Json::parse(members));
      _items.push_back(item);
    }
  }
  /// Opens the screen with the feed that the server gives; `warmUp` first loads the screen that the content server
  /// offers, as the hub's tab does.
  FeedView& Open(bool warmUp = false) {
    ComeOnline();
    WaitUntil([] { return FeedDataManager::Instance->IsReady(); });
    if (warmUp) {
      WaitUntil([] { return AddressablesManager::Instance->IsReady(); });
      FeedDataManager::Instance->PrepareFeature(false, true);
      WaitUntil([] { return !FeedDataManager::Instance->IsPreparing(); });
    }
    FeedView::OpenScene();
    // The wait is for an item and not for the screen alone, so a feed that shows no items would
    // not meet it. The test without news therefore opens the screen by itself.
    WaitUntil([] { return FeedView::Instance && !FeedView::Instance->FeedItems().empty(); });
    Advance(1s);
    return *FeedView::Instance;
  }
  std::vector<Json> Sent() {
    std::lock_guard lock(_mutex);
    return _sent;
  }
  static std::vector<std::string> Columns(const FeedView& view) {
    std::vector<std::string> columns;
    // An item's column is its parent in the scene, and the names come in the order of the items,
    // not column by column.
    for (const Ref<FeedItemView>& item : view.FeedItems()) columns.push_back(item->GetObject().GetParent()->GetName());
    return columns;
  }

  std::mutex _mutex;
  Json _items = Json::array();
  std::vector<Json> _sent;
};

TEST_F(FeedViewTest, TheTwoColumnsStandFurtherApartTheWiderTheScreen) {
  Serve({"{}", "{}"});
  const std::pair<Vector2Int, float> screens[] = {{{1024, 768}, 24}, {{1280, 720}, 40}, {{1560, 720}, 120}};
  for (const auto& [size, spacing] : screens) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Screen::SetSize(size);
    Open();
    EXPECT_EQ(Find<HorizontalLayout>("List/Columns")->GetSpacing(), spacing);
    FeedView::Instance->CloseScene();
    // Open waits for Instance in the next round, and would take the closing view for the new one
    // if it were still set.
    WaitUntil([] { return !FeedView::Instance; });
  }
  Screen::SetSize({1280, 720});
}

TEST_F(FeedViewTest, TheContentServersScreenShowsTheNewsAndABackToTheTopButtonOnceScrolledDown) {
  Serve({"{}", "{}", "{}", "{}", "{}"});
  // The warm-up loads the content server's screen, whose object is named FeedView. The shipped one
  // is named Fallback_FeedView_Landscape, so the name tells which of the two came up.
  FeedView& view = Open(true);
  ASSERT_TRUE(view.IsAddressable());
  EXPECT_EQ(view.GetObject().GetName(), "FeedView");
  EXPECT_EQ(view.FeedItems().size(), 5);
  EXPECT_EQ(Find<SpriteImage>("Wallpaper")->GetSprite()->GetName(), "paper") << "the server's own art";
  EXPECT_EQ(Find<HorizontalLayout>("List/Columns")->GetPadding().top, 40) << "as wide as a phone";

  ScrollView& list = *Find<ScrollView>("List");
  const Ref<SceneObject> button = Find("ToTop/Button");
  EXPECT_FALSE(button->IsActiveSelf()) << "at the top";
  // The position runs from 1 at the top to 0 at the end, so this is halfway down.
  list.SetNormalizedPosition(kVertical, 0.5f);
  Step();
  ASSERT_TRUE(button->IsActiveSelf());
  Tap("ToTop/Button");
  Advance(1s);
  EXPECT_NEAR(list.GetNormalizedPosition().y, 1, 0.01f);
  EXPECT_FALSE(button->IsActiveSelf()) << "back at the top";
}

TEST_F(FeedViewTest, OpenedWithoutTheHubsTabTheScreenStillComesFromTheContentServer) {
  Serve({"{}", "{}"});
  ComeOnline();
  WaitUntil([] { return FeedDataManager::Instance->IsReady() && AddressablesManager::Instance->IsReady(); });
  // Makes sure that nothing has loaded the screen beforehand, or the test would go the same way as
  // Open(true).
  ASSERT_FALSE(FeedDataManager::Instance->IsFeatureLoaded());
  FeedView::OpenScene();
  WaitUntil([] { return FeedView::Instance && !FeedView::Instance->FeedItems().empty(); });
  ASSERT_TRUE(FeedView::Instance->IsAddressable());
  EXPECT_EQ(FeedView::Instance->GetObject().GetName(), "FeedView");
  EXPECT_EQ(FeedView::Instance->FeedItems().size(), 2);
}

TEST_F(FeedViewTest, WhenTheServerHasNoScreenUnderItsLabelTheShippedOneShows) {
  // This second offer gives the feed the label News, for which the content has no asset. It comes
  // before Open, so that the warm-up asks under that label.
  _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string(), R"({"Feed": {"label": "News"}})");
  Serve({"{}"});
  FeedView& view = Open(true);
  ExpectError("No remote asset has the key [News]");
  EXPECT_FALSE(view.IsAddressable());
  EXPECT_EQ(view.GetObject().GetName(), "Fallback_FeedView_Landscape");
  EXPECT_EQ(view.FeedItems().size(), 1);
}

TEST_F(FeedViewTest, AnItemTellsItsAgeInSecondsMinutesHoursAndDays) {
  Serve({"{}"});
  FeedItemView& item = *Open().FeedItems().at(0);
  const Color template_ = item.TimeAgo()->GetColor();
  // The ages are counted back from one clock reading, and the loop advances no time, so the limits
  // can be exact: 3599 s is 59 whole minutes, while 3600 s is the first hour and the first age in
  // grey. That grey, 0.627451, is 160 / 255.
  const int64_t now = Clock::GetUnixMilliseconds() / 1000;
  const std::tuple<int64_t, const char*, bool> cases[] = {{59, "59 sec ago", false},
                                                          {3599, "59 min ago", false},
                                                          {3600, "1 hr ago", true},
                                                          {2 * 86400, "2 days ago", true}};
  for (const auto& [age, text, grey] : cases) {
    const auto model = std::make_shared<FeedItemData>();
    model->timestamp = now - age;
    item.SetModel(model);
    EXPECT_EQ(item.TimeAgo()->GetText(), text);
    EXPECT_EQ(item.TimeAgo()->GetColor(), grey ? Color(0.627451f, 0.627451f, 0.627451f, 1) : template_) << text;
  }
  const auto future = std::make_shared<FeedItemData>();
  // A time still to come has no age to tell, so the text is hidden instead of showing a negative
  // one.
  future->timestamp = now + 5;
  item.SetModel(future);
  EXPECT_FALSE(item.TimeAgo()->GetObject().IsActiveSelf());
}

TEST_F(FeedViewTest, ALongTitleStaysInItsBoxAndClearOfTheAge) {
  Serve({"{}", R"({ "layout": 2 })"});
  const FeedView& view = Open();
  const int64_t now = Clock::GetUnixMilliseconds() / 1000;
  for (const Ref<FeedItemView>& item : view.FeedItems()) {
    SCOPED_TRACE(item->GetObject().GetName());
    const auto model = std::make_shared<FeedItemData>();
    model->title = "Shells on the sea floor and a whale that sings";
    model->timestamp = now - 18 * 86400;
    item->SetModel(model);
    Step();
    // Both texts as drawn, in the item's own units.
    const auto drawn = [&](const Text& text) {
      const Rect extent = text.GetLayout().GetExtent();
      return std::pair(item->GetObject().InverseTransformPoint(text.GetObject().TransformPoint(extent.GetMin())).x,
                       item->GetObject().InverseTransformPoint(text.GetObject().TransformPoint(extent.GetMax())).x);
    };
    const Text& title = *item->GetObject().Find("Title")->GetComponent<Text>();
    const float titleRight = drawn(title).second;
    const float ageLeft = drawn(*item->TimeAgo()).first;
    EXPECT_EQ(item->TimeAgo()->GetText(), "18 days ago");
    EXPECT_GE(title.GetLayout().GetLineCount(), 2) << "it wraps";
    EXPECT_LE(titleRight + 12, ageLeft) << "a gap before the age";
    EXPECT_LE(title.GetLayout().GetExtent().GetMax().x,
              title.GetComponent<RectTransform>()->GetRect().GetMax().x + 0.5f)
        << "within its own box";
  }
}

TEST_F(FeedViewTest, WithNoNewsTheScreenSaysThatNothingIsNew) {
  ComeOnline();
  WaitUntil([] { return FeedDataManager::Instance->IsReady(); });
  FeedView::OpenScene();
  WaitUntil([] { return static_cast<bool>(FeedView::Instance); });
  Advance(1s);
  EXPECT_TRUE(FeedView::Instance->GetObject().Find("Empty")->IsActiveSelf());
}

TEST_F(FeedViewTest, InLandscapeItemsTakeTurnsInTheColumnsAndUnknownLayoutsAreSkipped) {
  Serve({"{}", R"({ "layout": 2 })", "{}", R"({ "layout": 7 })", "{}", "{}"});
  const FeedView& view = Open();
  // The item with layout 7 does not use up a turn: the first three go Left, Right, Left, the
  // fourth is dropped, the fifth goes Right and the sixth Left.
  EXPECT_EQ(ExpectError("No case found for itemModel.layout[7]"), 1);
  EXPECT_THAT(Columns(view), ElementsAre("Left", "Right", "Left", "Right", "Left"));
  EXPECT_EQ(view.FeedItems().at(1)->GetObject().GetName(), "FeedItemPortrait");
  EXPECT_FALSE(view.GetObject().Find("Empty")->IsActiveSelf()) << "the card that says that nothing is new";
}

TEST_F(FeedViewTest, ScrollingToTheEndAsksForThePageAfterTheLastItemOnce) {
  Serve({"{}", "{}", R"({ "feed_id": 42 })"});
  FeedView& view = Open();
  // From the middle the list goes on to a place near its end, and the page after 42 is asked for.
  // The reply is empty, so 42 is still the last item at position 0, and the same page is not asked
  // for twice.
  view.OnScroll({0, 0.5f});
  view.OnScroll({0, 0.1f});
  WaitUntil([] { return !FeedDataManager::Instance->IsGettingDataFromServer(); });
  view.OnScroll({0, 0});
  WaitUntil([] { return !FeedDataManager::Instance->IsGettingDataFromServer(); });
  std::vector<Json> pages;
  for (const Json& sent : Sent()) {
    if (sent.contains("last_feed_id")) pages.push_back(sent.at("last_feed_id"));
  }
  EXPECT_THAT(pages, ElementsAre(42));
}

TEST_F(FeedViewTest, AnAddressOpensOnlyBehindTheGateAndAFailureIsToldOnce) {
  // The third type is a number in text that matches no case. It reaches ExecuteCTA as 17, where an
  // unknown word would have become a game.
  Serve({R"({ "cta_type": "customurl", "cta_url": "https://example.org/news" })", R"({ "cta_type": "CustomUrl" })",
         R"({ "cta_type": "17" })"});
  const FeedView& view = Open();
  std::vector<bool> results;
  const auto run = [&](int item, std::string_view year) {
    view.FeedItems().at(item)->ExecuteCTA({TheRun(), [&](bool success) { results.push_back(success); }});
    // The gate gets time to open before its keys are tapped, and after the last digit there is
    // time for the outcome.
    Advance(0.6s);
    for (const char digit : year) Tap(fmt::format("Key{}", digit));
    Advance(1s);
  };
  run(0, "2019");
  Tap("Close");
  Advance(1s);
  EXPECT_THAT(GetShell().addresses, IsEmpty()) << "a child's year opens nothing, and closing the gate fails it";
  run(0, "1980");
  EXPECT_THAT(GetShell().addresses, ElementsAre("https://example.org/news"));
  run(1, "1980");
  EXPECT_EQ(ExpectError("data.url is null or empty!"), 1);
  // No year is typed here, as this type fails at once. The four results are, in order, the closed
  // gate, the opened address, the missing address and the unknown type.
  view.FeedItems().at(2)->ExecuteCTA({TheRun(), [&](bool success) { results.push_back(success); }});
  EXPECT_EQ(ExpectError("No case found for type[17]"), 1);
  EXPECT_THAT(results, ElementsAre(false, true, false, false));
}

TEST_F(FeedViewTest, AGameOfThisAppIsWhereThePlayerIsAlready) {
  Serve({R"({ "cta_type": "Game", "cta_game_id": 100 })"});
  const FeedView& view = Open();
  std::vector<bool> results;
  view.FeedItems().at(0)->ExecuteCTA({TheRun(), [&](bool success) { results.push_back(success); }});
  Advance(1s);
  // The action is reported as done although nothing had to be started.
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(GetShell().startedPackages, IsEmpty()) << "it is not started again";
  EXPECT_THAT(GetShell().addresses, IsEmpty()) << "nor is its store page opened";
}

TEST_F(FeedViewTest, APictureOutOfSightKeepsItsTextureForTwoSecondsAndComesBackWhenSeen) {
  Serve({"{}", "{}", "{}", "{}", "{}", "{}"});
  const FeedView& view = Open();
  const FeedTextureComponent& cover = *view.FeedItems().at(0)->CoverPhotoFeedTexture();
  WaitUntil([&] { return cover.GetTextureImage()->GetSprite() != nullptr; });
  ASSERT_TRUE(cover.DidLoadTexture());
  ScrollView& list = *Find<ScrollView>("List");
  // Position 0 is the end of the six items, which takes the first one out of sight. After 1.5 s
  // its texture is still held, and after 2.5 s in all the two seconds are over.
  list.SetNormalizedPosition({0, 0});
  Advance(1.5s);
  EXPECT_TRUE(cover.DidLoadTexture()) << "hidden for less than two seconds";
  Advance(1s);
  EXPECT_FALSE(cover.DidLoadTexture());
  EXPECT_FALSE(cover.GetTextureImage()->GetSprite());
  list.SetNormalizedPosition({0, 1});
  WaitUntil([&] { return cover.GetTextureImage()->GetSprite() != nullptr; });
  EXPECT_TRUE(cover.DidLoadTexture());

  // Closing the screen lets its pictures' textures go.
  const std::string texture = cover.GetTextureName();
  ASSERT_FALSE(texture.empty());
  EXPECT_GT(LibraryManager::GetTextureOutsideOfSceneRefCount(texture), 0);
  FeedView::Instance->CloseScene();
  WaitUntil([] { return !FeedView::Instance; });
  Step();
  EXPECT_EQ(LibraryManager::GetTextureOutsideOfSceneRefCount(texture), 0);
}

}  // namespace

}  // namespace mivo
