#include "cloud/analytics/analytics_trackers.h"

#include "cloud/analytics/analytics_test.h"
#include "cloud/analytics/change_tracking_manager.h"
#include "engine/core/strings.h"
#include "features/library/data/library_data_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/keychain_manager.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnalyticsTrackersTest : public AnalyticsTest {
 protected:
  static std::vector<int> TypesSince(size_t count) {
    std::vector<int> types = QueuedTypes();
    return {types.begin() + static_cast<std::ptrdiff_t>(count), types.end()};
  }
  static std::vector<int> ChangeTypes() {
    std::vector<int> found;
    for (const int type : QueuedTypes()) {
      if (type == 1 || type == 2 || type == 3 || type == 4 || type == 34) found.push_back(type);
    }
    return found;
  }
};

TEST_F(AnalyticsTrackersTest, AMinuteWithoutATouchIsIdleAndTheNextTouchEndsIt) {
  // The first batch, which waits for the catalogue of the maker's games, goes before the minute starts.
  WaitUntil([] { return LibraryDataManager::Instance->IsReady(); });
  SendAll();
  // From here on the records stay in memory, where the test counts them.
  MivoGameModeManager::Instance->ShouldSendAnalyticsEvents = false;
  Tap(Vector2{100, 100});
  size_t before = QueuedTypes().size();
  const double active = AnalyticsManager::GetActiveTime();
  Advance(61s);
  EXPECT_THAT(TypesSince(before), ElementsAre(33));
  EXPECT_EQ(Queue().GetQueueItems().back().CreateObject().at("data"), Json::array({"4"}));
  const double activeWhenIdle = AnalyticsManager::GetActiveTime();
  EXPECT_NEAR(activeWhenIdle - active, 60, 0.1);
  Advance(30s);
  EXPECT_EQ(AnalyticsManager::GetActiveTime(), activeWhenIdle) << "no time counts while idle";

  before = QueuedTypes().size();
  Tap(Vector2{100, 100});
  EXPECT_THAT(TypesSince(before), ElementsAre(32));
  EXPECT_EQ(Queue().GetQueueItems().back().CreateObject().at("data"), Json::array({"5"}));
}

TEST_F(AnalyticsTrackersTest, TheDayIsReportedOnceAndADeviceAndABuildWhenTheyAreNew) {
  EXPECT_THAT(ChangeTypes(), ElementsAre(1, 3)) << "a new device and a first install";
  const size_t before = QueuedTypes().size();
  Pause();
  Resume();
  EXPECT_THAT(TypesSince(before), ElementsAre(33, 32)) << "no second daily record, nor a change";

  // The app is reinstalled: the stored settings are gone, the keychain and the shared file remain.
  const std::string deviceNew = KeychainManager::GetString(ChangeTrackingManager::DEVICE_NEW_KEY);
  ChangeTrackingManager::DeleteGameInfoData();
  Relaunch();
  EXPECT_EQ(deviceNew, "1");
  EXPECT_THAT(ChangeTypes(), ElementsAre(34));
}

TEST_F(AnalyticsTrackersTest, ARunThatWasAliveAfterItsLastRecordIsReportedAtTheNextStart) {
  const Folder files(FileManager::instance->GetFolderPath());
  const std::string aliveName = AnalyticsAliveTracker::GetKey(AnalyticsAliveTracker::KEY);
  const Folder base = Queue().GetItemsFolder().GetParent().GetParent();
  Quit();
  // As if the run had gone on for two minutes after its last record, and was then killed.
  const int64_t lastEvent = ParseLong(base.Read("LastEventTime")).value_or(0);
  ASSERT_NE(lastEvent, 0);
  files.Write(aliveName, ToJson(GameTimestamp{7, lastEvent + 120'000}));
  Relaunch();
  std::vector<Json> alive;
  for (const QueueItem& item : Queue().GetQueueItems()) {
    if (const Json event = item.CreateObject(); event.at("type") == 8) alive.push_back(event.at("data"));
  }
  EXPECT_THAT(alive, ElementsAre(Json::array({"7", std::to_string(lastEvent + 120'000)})));
  EXPECT_EQ(AnalyticsManager::GetCloudDiagnosticsValue("MivoCoreVersion"), "106");
}

}  // namespace
}  // namespace mivo
