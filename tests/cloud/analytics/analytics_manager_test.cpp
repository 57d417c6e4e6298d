/*
 * Follows analytics records from their creation through the queue's memory and files to the
 * service, and checks what happens when sending fails, is refused or is interrupted. Most tests
 * first call Register, since batches need a registered device and a game mode that allows them,
 * and SendAll to clear the start-up records. They then set the service's reply, create events and
 * compare the calls it received with the files left behind. Files are written and deleted on a
 * background lane, so a test waits for that lane before it counts them.
 */
#include "cloud/analytics/analytics_manager.h"

#include "cloud/analytics/analytics_test.h"
#include "cloud/analytics/event_data_factory.h"
#include "cloud/client/cloud_alt_data.h"
#include "framework/storage/file_manager.h"

#include <thread>

namespace mivo {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

int TypeOf(const Json& event) { return event.at("type").get<int>(); }
int IdOf(const Json& event) { return event.at("id").get<int>(); }

// Repeats are kept, so the size of the result is the number of calls of that kind.
std::vector<std::string> OpsNamed(const std::vector<std::string>& ops, std::string_view op) {
  std::vector<std::string> found;
  std::ranges::copy_if(ops, std::back_inserter(found), [&](const std::string& each) { return each == op; });
  return found;
}

class AnalyticsManagerTest : public AnalyticsTest {};

TEST_F(AnalyticsManagerTest, AFreshStartQueuesItsFourRecordsAndSendsNoneBeforeTheGameModeAllows) {
  // Should the start-up ask the game mode by itself, it hears no.
  _cloud.SetGameMode(/*isGameInReview=*/false, /*shouldSendAnalyticsEvents=*/false);
  WaitUntil([] { return User::CanUseCloud(); });
  Advance(1s);
  EXPECT_THAT(OpsNamed(_cloud.GetOps(), "clientEvent"), SizeIs(0)) << "the game mode has not said yes";
  // The first call is the registration, and it carries the count from before itself: 0 in the
  // payload, while "1" is stored afterwards.
  const Json registration = Json::parse(_cloud.GetCalls().front().payload);
  EXPECT_EQ(registration.at("registerDevice_call_count"), 0);
  EXPECT_EQ(registration.at("registerDevice_aid"), MivoCloudDuplicatedDeviceTracker::GetAID());
  EXPECT_EQ(registration.at("file_test"), true);
  EXPECT_EQ(CloudAltData::TryGetValue(MivoCloudDuplicatedDeviceTracker::REGISTER_DEVICE_CALL_COUNT_KEY), "1");

  // The game mode is asked again when the game comes back.
  _cloud.SetGameMode(/*isGameInReview=*/false, /*shouldSendAnalyticsEvents=*/true);
  Register();
  Pause();
  Resume();
  // The mode's answer arrives some time after the resume, and SendAll could send nothing before
  // it.
  WaitUntil([] { return MivoGameModeManager::Instance->ShouldSendAnalyticsEvents; });
  SendAll();
  std::vector<Json> sent = SentEvents();
  // The pause's batch was answered after the resume, so it went again.
  std::ranges::sort(sent, {}, IdOf);
  sent.erase(std::ranges::unique(sent, {}, IdOf).begin(), sent.end());
  ASSERT_GE(sent.size(), 4u);
  EXPECT_EQ(TypeOf(sent[0]), 32);
  EXPECT_EQ(sent[0].at("data"), Json::array({"1"}));
  EXPECT_EQ(TypeOf(sent[1]), 31);
  EXPECT_EQ(TypeOf(sent[2]), 1);
  EXPECT_EQ(TypeOf(sent[3]), 3);
  EXPECT_EQ(IdOf(sent[0]), 1);
  EXPECT_EQ(sent[3].at("data"),
            Json::array({std::to_string(SettingsManager::MainSettings().bundleVersionCode), "106"}));
  EXPECT_THAT(Queue().GetItemsFolder().ListFiles(), SizeIs(0)) << "what was answered is deleted";

  // The same build again tells of no device or download, and numbers on.
  const size_t sentBefore = SentEvents().size();
  Relaunch();
  Register();
  SendAll();
  const std::vector<Json> all = SentEvents();
  const std::vector<Json> again(all.begin() + static_cast<std::ptrdiff_t>(sentBefore), all.end());
  ASSERT_FALSE(again.empty());
  for (const Json& event : again) {
    EXPECT_THAT(TypeOf(event), ::testing::Not(::testing::AnyOf(1, 2, 3, 4, 34)));
    // The first run's list is sorted by id, so its last entry holds the highest id, and the new
    // run must go on above it.
    EXPECT_GT(IdOf(event), IdOf(sent.back()));
  }
}

TEST_F(AnalyticsManagerTest, AFailedBatchIsFollowedByOnesOfTwoRecordsUntilOneSucceeds) {
  Register();
  SendAll();
  _cloud.SetEventReply(0, "ERROR", false);
  for (int i = 0; i < 10; ++i) EventDataFactory::CreateGameEvent({"ball", std::to_string(i)});
  const size_t batchesBefore = OpsNamed(_cloud.GetOps(), "clientEvent").size();
  Pause();
  WaitForTheLane();
  // The pause's batch of eleven goes out while the game is paused, and its answer after the resume is ignored. It
  // must have arrived before the batches below are counted, or it would be taken for one of them.
  for (int waited = 0; waited < 5000 && OpsNamed(_cloud.GetOps(), "clientEvent").size() == batchesBefore; ++waited) {
    std::this_thread::sleep_for(1ms);
  }
  Resume();
  // Reads the newest call of any kind and throws if that is not a batch, so it belongs right after
  // SendBatch.
  const auto lastBatchSize = [this] {
    return Json::parse(_cloud.GetCalls().back().payload).at("client_event_data").at("data").size();
  };
  SendBatch();
  EXPECT_EQ(lastBatchSize(), 12u) << "ten, and the pause's and the resume's";
  SendBatch();
  EXPECT_LE(lastBatchSize(), 2u) << "one from memory and one from its file, unless they are the same";

  _cloud.SetEventReply(0);
  // The first batch is still a small one, and its success lifts the limit; only the second shows
  // the size that follows. At least ten of the twelve records are left for it, because failed ones
  // stay queued.
  SendBatch();
  SendBatch();
  EXPECT_GT(lastBatchSize(), 2u) << "a success goes back to whole batches";
}

TEST_F(AnalyticsManagerTest, ABadVersionStopsQueueingAndSendingForTheRun) {
  Register();
  _cloud.SetEventReply(0, "BAD_VERSION", false);
  EventDataFactory::CreateGameEvent({"ball"});
  AnalyticsManager::Instance->SendNextEventBatch(false);
  WaitUntil([] { return AnalyticsManager::Instance->IsBadClientVersion; });
  // Both counts are taken once the refusal is known. The event, pause and resume below would
  // normally add records and could send a batch, so unchanged counts show that both have stopped.
  const size_t queued = Queue().GetQueueItems().size();
  const size_t sent = OpsNamed(_cloud.GetOps(), "clientEvent").size();
  EventDataFactory::CreateGameEvent({"ball"});
  Pause();
  Resume();
  WaitForNetwork();
  Advance(1s);
  EXPECT_EQ(Queue().GetQueueItems().size(), queued);
  EXPECT_EQ(OpsNamed(_cloud.GetOps(), "clientEvent").size(), sent);

  Relaunch();
  EXPECT_FALSE(AnalyticsManager::Instance->IsBadClientVersion) << "until the app starts again";
}

TEST_F(AnalyticsManagerTest, ARecordBothInMemoryAndOnDiskIsSentOnceAndFilesSortByTheirNumber) {
  Register();
  SendAll();
  const Folder items = Queue().GetItemsFolder();
  const int game = SettingsManager::MainSettings().gameId;
  // Left by an earlier run: a blank file, and ids whose names sort the other way as text.
  items.Write(fmt::format("{}_{}", game, 100000), "  ");
  items.Write(fmt::format("{}_{}", game, 99999), R"({"id":99999})");
  EventDataFactory::CreateGameEvent({"ball"});
  // The new record's file must be on disk before the names are read again. The names have to be
  // reloaded because two of the files were written straight into the folder, past the queue.
  WaitForTheLane();
  Queue().LoadEventFilesNames();
  // The new record is number 5 because a fresh start has already used ids 1 to 4.
  EXPECT_THAT(Queue().GetEventFilesNames(),
              ElementsAre(::testing::EndsWith("_5"), ::testing::EndsWith("_99999"), ::testing::EndsWith("_100000")));
  SendAll();
  ExpectError("Analytics file content is null or white space!");
  ExpectError("Failed to create object from stringData");
  std::vector<std::string> sent = _cloud.GetSentEvents();
  EXPECT_EQ(std::ranges::count(sent, "{}"), 1) << "the blank file goes as an empty object";
  std::map<int, int> times;
  for (const std::string& text : sent) {
    const Json event = Json::parse(text);
    // The blank file's empty object has no id and is left out here, having been counted above.
    if (event.contains("id")) ++times[IdOf(event)];
  }
  for (const auto& [id, count] : times) EXPECT_EQ(count, 1) << id;
  EXPECT_THAT(items.ListFiles(), SizeIs(0));
}

TEST_F(AnalyticsManagerTest, TheLastIdOfItsRangeIsFollowedByOne) {
  Register();
  SendAll();
  WaitForTheLane();
  const std::string name = fmt::format("State_Game_{}", SettingsManager::MainSettings().gameId);
  // The folder is fetched while the manager is still running, as it is needed after Quit.
  const Folder state = Queue().GetItemsFolder().GetParent().GetParent();
  Quit();
  // Written between Quit and Relaunch, so that the old run cannot overwrite it and the new one
  // starts from it. 2147483647 is the largest 32-bit int, so adding one would overflow; the next
  // id has to be 1.
  state.Write(name, R"({"nextEventId":2147483647})");
  Relaunch();
  Register();
  EventDataFactory::CreateGameEvent({"ball"});
  SendAll();
  std::vector<int> ids;
  for (const std::string& text : _cloud.GetSentEvents()) {
    if (const Json event = Json::parse(text); event.contains("id")) ids.push_back(IdOf(event));
  }
  EXPECT_THAT(ids, ::testing::Contains(2147483647));
  EXPECT_THAT(ids, ::testing::Contains(1).Times(2)) << "once before, once after the end of the range";
}

TEST_F(AnalyticsManagerTest, WithTheServiceAwayTheQueueStopsAtAThousandFiles) {
  Register();
  _cloud.SetDown(true);
  // A hundred more than the limit of the test's name, so the last ones must be turned away rather
  // than push the folder past it.
  for (int i = 0; i < 1100; ++i) EventDataFactory::CreateGameEvent({"ball", std::to_string(i)});
  WaitUntil([] { return BackgroundWork::GetPendingCount() == 0; });
  EXPECT_THAT(Queue().GetItemsFolder().ListFiles(), SizeIs(EventQueueManager::MAX_FILES));
  Pause();
  Resume();
  WaitForNetwork();
  Advance(0.5s);
  EventDataFactory::CreateGameEvent({"ball"});
  WaitUntil([] { return BackgroundWork::GetPendingCount() == 0; });
  EXPECT_THAT(Queue().GetItemsFolder().ListFiles(), SizeIs(EventQueueManager::MAX_FILES));
  // The list of names in memory must stop at the same limit as the folder, even after a pause, a
  // resume and one more event.
  EXPECT_THAT(Queue().GetEventFilesNames(), SizeIs(EventQueueManager::MAX_FILES));
  TakeErrors();
}

TEST_F(AnalyticsManagerTest, APauseDuringABackgroundReadSendsNothing) {
  Register();
  SendAll();
  EventDataFactory::CreateGameEvent({"ball"});
  Pause();
  Resume();
  WaitForNetwork();
  Advance(0.2s);
  const size_t calls = _cloud.GetCalls().size();
  _cloud.SetEventReply(0, "ERROR", false);
  EventDataFactory::CreateGameEvent({"ball"});
  // The read waits behind other work on the lane, and the pause comes before its answer is looked at.
  WaitUntil([] { return User::CanUseCloud() && !AnalyticsManager::Instance->IsSendingToServerInProgress(); });
  // The name has to match the queue's own lane exactly, or the sleeping job would not hold up its
  // read.
  const std::string lane = "analytics:" + Queue().GetItemsFolder().GetParent().GetParent().GetPath();
  BackgroundWork::Run(lane, [] { std::this_thread::sleep_for(100ms); });
  AnalyticsManager::Instance->SendNextEventBatch(false);
  // The read must be under way before the counter moves, or there would be no change for it to
  // notice.
  ASSERT_TRUE(AnalyticsManager::Instance->IsSendingToServerInProgress());
  // Raising the counter alone imitates a pause without the records and the batch that a real one
  // brings, so the number of calls must stay as it was.
  ++*AppLifecycleListener::ApplicationPauseCounter;
  WaitUntil([] { return !AnalyticsManager::Instance->IsSendingToServerInProgress(); });
  EXPECT_TRUE(WasLogged("Analytics(Stopping): Queue: ApplicationPause Count is different. stopping process."));
  EXPECT_EQ(_cloud.GetCalls().size(), calls);
}

TEST_F(AnalyticsManagerTest, ScenesOfTheMapAreReportedWhenTheirKindChanges) {
  Register();
  // Four scenes give three records: World and Street are of the same kind, so moving between them
  // adds none. The last change leaves Street, which is why the previous scene is GamePlay at the
  // end.
  for (const std::string_view scene : {"Home", "World", "Street", "Home"}) {
    AddScene(scene, "{}");
    LoadScene(scene);
  }
  // A scene change may send a batch, so the records are looked for among those sent and those still queued.
  std::vector<Json> records = SentEvents();
  for (const QueueItem& item : Queue().GetQueueItems()) records.push_back(item.CreateObject());
  std::ranges::stable_sort(records, {}, IdOf);
  // A record may be both sent and queued; after the sort its copies are neighbours, and one is
  // kept.
  records.erase(std::ranges::unique(records, {}, IdOf).begin(), records.end());
  std::vector<Json> opened;
  for (const Json& event : records) {
    if (TypeOf(event) == 7) opened.push_back(event.at("data"));
  }
  EXPECT_THAT(opened, ElementsAre(Json::array({"0", "Home"}), Json::array({"2", "World"}), Json::array({"0", "Home"})));
  EXPECT_EQ(AnalyticsManager::Instance->PreviousSceneName, SceneName::GamePlay);
  EXPECT_EQ(AnalyticsManager::GetCloudDiagnosticsValue("SceneName"), "Home");
}

TEST_F(AnalyticsManagerTest, EveryPlaceOfTheGameMapsAsGamePlay) {
  const SceneMap& map = SettingsManager::ExtraSettings().sceneMap;
  for (const std::string& scene : Content::ListNames("scenes", "", ".json")) {
    // Only places of play are checked in this loop; Home has a kind of its own and is checked
    // after it.
    if (scene.starts_with("Level_") || scene == "World" || scene == "Street") {
      EXPECT_EQ(map.GetSceneName(scene), SceneName::GamePlay) << scene;
    }
  }
  EXPECT_EQ(map.GetSceneName("Home"), SceneName::Home);
}

}  // namespace
}  // namespace mivo
