/*
 * Checks what analytics records contain and which of them certain actions cause. A test calls a
 * factory or works a window, then reads the outcome through Records, which joins what the service
 * was sent with what is still queued. The other helpers build on that list: Last looks at its end,
 * while LastId marks a point after which TypesAfter lists the new types.
 */
#include "cloud/analytics/analytics_test.h"
#include "cloud/analytics/event_data_factory.h"
#include "framework/windows/gates/parental_gate_math.h"
#include "framework/windows/window_manager.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

class AnalyticsEventsTest : public AnalyticsTest {
 protected:
  /// Every record so far, sent or still queued, in the order of their ids: a batch may go out at any time.
  std::vector<Json> Records() const {
    // A batch on its way is both sent and queued, so its records turn up twice. Sorting by id
    // brings the copies together, which unique needs, and the stable order keeps the sent one.
    std::vector<Json> records = SentEvents();
    for (const QueueItem& item : Queue().GetQueueItems()) records.push_back(item.CreateObject());
    const auto id = [](const Json& record) { return record.at("id").get<int>(); };
    std::ranges::stable_sort(records, {}, id);
    records.erase(std::ranges::unique(records, {}, id).begin(), records.end());
    return records;
  }
  /// The newest record.
  Json Last() const {
    std::vector<Json> records = Records();
    if (records.empty()) throw std::out_of_range("no record yet");
    return records.back();
  }
  int LastId() const {
    // With no records the answer is 0, and TypesAfter(0) then lists every record with a positive
    // id.
    const std::vector<Json> records = Records();
    return records.empty() ? 0 : records.back().at("id").get<int>();
  }
  std::vector<int> TypesAfter(int id) const {
    std::vector<int> types;
    for (const Json& record : Records()) {
      if (record.at("id").get<int>() > id) types.push_back(record.at("type").get<int>());
    }
    return types;
  }
};

TEST_F(AnalyticsEventsTest, RecordsCarryTheCommonFieldsTheirDataAndTheContextOnlyWhenItHasEntries) {
  EventDataFactory::CreateParentalGateOpened(ParentalGateType::Date, "Library");
  Json record = Last();
  EXPECT_EQ(record.at("structureVersion"), 7);
  EXPECT_EQ(record.at("gameId"), SettingsManager::MainSettings().gameId);
  EXPECT_EQ(record.at("mivocoreVersion"), 106);
  EXPECT_EQ(record.at("type"), 9);
  EXPECT_EQ(record.at("data"), Json::array({"Date", "Library"}));
  EXPECT_FALSE(record.contains("context"));
  // The order of the fields is checked as well as their presence, so moving one in the record
  // breaks this test.
  const std::vector<std::string> keys{"structureVersion", "gameId", "mivocoreVersion", "buildNumber", "id", "type",
                                      "timestamp",        "data"};
  std::vector<std::string> order;
  for (const auto& [key, value] : record.items()) order.push_back(key);
  EXPECT_EQ(order, keys);

  Context::Set(std::make_shared<std::vector<std::string>>());
  EventDataFactory::CreateGameStart();
  EXPECT_FALSE(Last().contains("context")) << "an empty context";
  EXPECT_FALSE(Last().contains("data")) << "a kind without data";

  // The override is looked up by the entry's own text: "b" in the list becomes "x", while "a" has
  // no override and stays.
  Context::OverrideValues["b"] = "x";
  auto context = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"});
  Context::Set(context);
  EXPECT_THAT(*context, ElementsAre("a", "x")) << "the caller's own array";
  // Numbers and flags travel as text, so 42, 3 and true arrive as "42", "3" and "1".
  SnapshotEventDataFactory::CreateBannerClick(42, 3, true);
  EXPECT_EQ(Last().at("context"), Json::array({"a", "x"}));
  EXPECT_EQ(Last().at("data"), Json::array({"2", "42", "3", "1"}));

  // Clearing with true adds a record of its own, of type 29, and leaves no current list.
  Context::Clear(true);
  EXPECT_EQ(Last().at("type"), 29);
  EXPECT_EQ(Last().at("data").at(0), "ContextRemoved");
  EXPECT_EQ(*Context::Current, nullptr);
}

TEST_F(AnalyticsEventsTest, InBatchDebuggingModeTimeStampsCount) {
  EventDataFactory::StartBatchDebuggingMode();
  EventDataFactory::CreateGameEvent({"a"});
  const int64_t first = Last().at("timestamp");
  EventDataFactory::CreateGameEvent({"b"});
  EXPECT_EQ(Last().at("timestamp"), first + 1);
  // The mode is switched by static calls, so the test ends what it began.
  EventDataFactory::StopBatchDebuggingMode();
}

TEST_F(AnalyticsEventsTest, TheMathGateTellsOfAWrongAnswerAndThenItsClosingAndOfARightOneAlone) {
  WindowManager::instance->OpenPerentalControlWithAction({TheRun(), [] {}}, {TheRun(), [] {}}, false, "RateApp");
  Advance(1s);
  // The id is taken a second after the gate was asked for, so that records of its opening are not
  // counted. Going back then gives type 11 followed by 10, while the close button further down
  // gives 10 alone.
  int before = LastId();
  Back();
  Advance(1s);
  EXPECT_THAT(TypesAfter(before), ElementsAre(11, 10));
  EXPECT_EQ(Last().at("data"), Json::array({"Math", "RateApp"}));

  WindowManager::instance->OpenPerentalControlWithAction({TheRun(), [] {}}, {TheRun(), [] {}}, false, "RateApp");
  Advance(1s);
  before = LastId();
  WindowManager::instance->GetActiveWindow().As<ParentalGateMath>()->OnCloseButtonClick();
  Advance(1s);
  EXPECT_THAT(TypesAfter(before), ElementsAre(10)) << "closing is no wrong answer";
}

}  // namespace
}  // namespace mivo
