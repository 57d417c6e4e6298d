#include "features/feed/feed_data_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "engine/scene/content.h"
#include "engine/storage/stored_settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

using ::testing::ElementsAre;
using testing_support::CloudStandIn;

// The manager files its settings under a key for the environment, so a test that reads or plants
// one has to go through this as well.
std::string Key(std::string_view key) { return Utils::GetKeyForEnvironment(key); }

Json Item(int feedId) {
  return {{"feed_id", feedId},
          {"layout", 1},
          {"title", fmt::format("News {}", feedId)},
          {"date_created", "2026-03-14T10:00:00Z"}};
}

/// A feed server whose answers a test sets, and which keeps what it was sent.
class FeedDataManagerTest : public CloudTest {
 protected:
  void OnLaunched() override {
    CloudTest::OnLaunched();
    // A content server, as the real service has: the features' labels are not in its catalogue.
    _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string());
    _cloud.Handle("feed", [this](const CloudStandIn::Call& call) -> testing_support::LoopbackServer::Reply {
      const Json sent = Json::parse(call.payload).at("feed_data");
      // The handler and the test both reach _sent, hence the lock here and in Sent(), which
      // returns a copy that a test can look through with the lock released.
      std::lock_guard lock(_mutex);
      _sent.push_back(sent);
      if (_upToDate) {
        return testing_support::LoopbackServer::Reply{
            .body = Json{{"result", "1"}, {"status", "200"}, {"message", "ALREADY_UP_TO_DATE"}}.dump()};
      }
      Json items = Json::array();
      // A request without last_feed_id gets 40, 41 and 42, and one that names 42 gets the next
      // three, 43 to 45.
      const int first = sent.contains("last_feed_id") ? sent.at("last_feed_id").get<int>() + 1 : 40;
      for (int id = first; id < first + 3; ++id) items.push_back(Item(id));
      return _cloud.AcceptSigned(call, Json{{"items", items}, {"publish_timestamp", 77}}.dump());
    });
  }

  void ComeOnline() {
    WaitUntil([] { return User::CanUseCloud(); });
    User::OnCloudSyncedWithClientChanges();
  }
  void WaitForDownload() {
    // Returns at once when no download is under way, so it has to follow the call that starts one.
    WaitUntil([] { return !FeedDataManager::Instance->IsGettingDataFromServer(); });
  }
  std::vector<Json> Sent() {
    std::lock_guard lock(_mutex);
    return _sent;
  }
  static std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (const auto& item : FeedDataManager::Instance->CurrentFeedData()->items) ids.push_back(item->feedId);
    return ids;
  }

  std::mutex _mutex;
  std::vector<Json> _sent;
  std::atomic<bool> _upToDate = false;
};

TEST_F(FeedDataManagerTest, AFullFeedIsCachedMarkedAsNewAndThrottledToOnceAMinute) {
  FeedDataManager& feed = *FeedDataManager::Instance;
  EXPECT_TRUE(feed.IsGettingDataFromServer()) << "the download waits for the cloud from the start";
  ComeOnline();
  WaitForDownload();
  ASSERT_TRUE(feed.IsReady());
  EXPECT_THAT(ShownIds(), ElementsAre(40, 41, 42));
  EXPECT_EQ(feed.CurrentFeedData()->publishTimestamp, 77);
  EXPECT_TRUE(feed.ShouldUserSeeNewContent());
  EXPECT_FALSE(StoredSettings::GetString(Key(FeedDataManager::Keys::DATA)).empty());
  const Json first = Sent().at(0);
  // Comparing the whole object also shows that a first request carries neither a stamp nor a
  // last_feed_id.
  EXPECT_EQ(first, Json::parse(R"({ "language_code": "en", "feed_version": 1 })"));

  EXPECT_FALSE(feed.GetNewDataFromServer()) << "within a minute of the last full download";
  feed.MarkNewContentAsSeen();
  EXPECT_FALSE(feed.ShouldUserSeeNewContent());

  // The next start shows the cached feed at once, and asks with its stamp.
  _upToDate = true;
  Relaunch();
  ASSERT_TRUE(FeedDataManager::Instance->CurrentFeedData());
  EXPECT_THAT(ShownIds(), ElementsAre(40, 41, 42));
  ComeOnline();
  WaitForDownload();
  EXPECT_EQ(Sent().back().at("publish_timestamp"), 77);
  EXPECT_FALSE(FeedDataManager::Instance->ShouldUserSeeNewContent()) << "an up-to-date reply is no news";
  EXPECT_THAT(ShownIds(), ElementsAre(40, 41, 42));
}

TEST_F(FeedDataManagerTest, TheEndOfTheListIsAskedForOnceAndItsItemsAreAppended) {
  ComeOnline();
  WaitForDownload();
  FeedDataManager& feed = *FeedDataManager::Instance;
  // The limit of once a minute is for full downloads: this page is granted right after one.
  ASSERT_TRUE(feed.GetNewDataFromServer(42));
  EXPECT_FALSE(feed.GetNewDataFromServer(42)) << "one download at a time";
  WaitForDownload();
  EXPECT_FALSE(feed.GetNewDataFromServer(42)) << "that page was asked for already";
  EXPECT_EQ(Sent().back().at("last_feed_id"), 42);
  EXPECT_THAT(ShownIds(), ElementsAre(40, 41, 42, 43, 44, 45));
  EXPECT_EQ(std::ranges::count_if(Sent(), [](const Json& sent) { return sent.contains("last_feed_id"); }), 1);
}

TEST_F(FeedDataManagerTest, ChangingTheLanguageIsToldOnceAndAnOldBuildsCacheIsDropped) {
  ComeOnline();
  WaitForDownload();
  // The app runs in en, so a stored he looks like a change of language, and 61 s clear the
  // one-minute limit. The request then stores en, and the two no longer differ.
  StoredSettings::SetString(Key(FeedDataManager::Keys::LAST_LANGUAGE_CODE_REQUEST), "he");
  Advance(61s);
  ASSERT_TRUE(FeedDataManager::Instance->GetNewDataFromServer());
  WaitForDownload();
  EXPECT_EQ(Sent().back().at("did_user_change_settings"), "1");
  EXPECT_EQ(StoredSettings::GetString(Key(FeedDataManager::Keys::LAST_LANGUAGE_CODE_REQUEST)), "en");

  // A stored number other than the app's own makes the cache count as another build's when the
  // manager starts.
  StoredSettings::SetInt(Key(FeedDataManager::Keys::LAST_BUILD_NUMBER), -1);
  Relaunch();
  EXPECT_FALSE(FeedDataManager::Instance->CurrentFeedData()) << "a cache of another build is deleted at start";
  EXPECT_FALSE(StoredSettings::Has(Key(FeedDataManager::Keys::DATA)));
}

}  // namespace

}  // namespace mivo
