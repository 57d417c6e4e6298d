#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "cloud/analytics/analytics_test.h"
#include "cloud/analytics/event_data_factory.h"
#include "engine/core/strings.h"
#include "stress/stress_test.h"

namespace mivo {
namespace {

using Call = testing_support::CloudStandIn::Call;

/// The ids of the records that a batch carried.
std::vector<int> IdsOf(const Call& call) {
  std::vector<int> ids;
  const Json payload = Json::parse(call.payload);
  for (const Json& event : payload.at("client_event_data").at("data")) {
    if (event.contains("id")) ids.push_back(event.at("id").get<int>());
  }
  return ids;
}

/// Whether the server on that port still holds a connection whose client has closed it, with what it sent perhaps
/// unread. Those of a killed process are all closed by its end, and each is gone once its request is handled.
bool HasClosedConnections(int port) {
  constexpr std::string_view kCloseWait = "08";
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot;
    std::string local;
    std::string remote;
    std::string state;
    fields >> slot >> local >> remote >> state;
    const size_t colon = local.find(':');
    if (colon != std::string::npos && std::stoi(local.substr(colon + 1), nullptr, 16) == port && state == kCloseWait)
      return true;
  }
  return false;
}

int PortOf(const std::string& url) {
  const size_t colon = url.rfind(':');
  return std::stoi(url.substr(colon + 1));
}

class AnalyticsKillStressTest : public AnalyticsTest {
 protected:
  /// In a child process: the game makes records and sends them, and tells the parent of each one that is safe,
  /// because its file is written or the service has answered for it. It never returns.
  [[noreturn]] void PlayAndReport(int startedPipe, int reportPipe) {
    Relaunch();
    WaitUntil([] { return User::CanUseCloud(); });
    User::OnCloudSyncedWithClientChanges();
    char byte = 0;
    (void)!write(startedPipe, &byte, 1);
    std::vector<std::pair<int, std::string>> pending;
    for (int frame = 0;; ++frame) {
      EventDataFactory::CreateGameEvent({"frame", std::to_string(frame)});
      const QueueItem& made = Queue().GetQueueItems().back();
      pending.emplace_back(made.CreateObject().at("id").get<int>(), made.fileName);
      if (frame % 5 == 0) AnalyticsManager::Instance->SendNextEventBatch(false);
      Step();
      std::erase_if(pending, [&](const auto& record) {
        const auto& [id, name] = record;
        const bool inMemory =
            std::ranges::any_of(Queue().GetQueueItems(), [&](const QueueItem& item) { return item.fileName == name; });
        if (inMemory && !Queue().GetItemsFolder().HasFile(name)) return false;
        (void)!write(reportPipe, &id, sizeof id);
        return true;
      });
    }
  }

  /// Once what a game sent before it died or quit has arrived, however long the busy machine keeps the server from
  /// it; false when that takes more than half a minute.
  bool ServerHasReadAll() const {
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (HasClosedConnections(PortOf(_cloud.GetUrl())) && std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(1ms);
    }
    return !HasClosedConnections(PortOf(_cloud.GetUrl()));
  }

  /// `./check stress` kills it at length; any other run has a short round.
  static int Rounds() { return std::getenv("TAVRO_STRESS") ? 200 : 3; }

  RandomStream _random{7};
};

TEST_F(AnalyticsKillStressTest, AKilledGameLosesNoWrittenRecordAndRepeatsOnlyTheOneAnsweredAsItDied) {
  Register();
  SendAll();
  _cloud.SetEventReply(5);
  std::set<int> safe;
  for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Quit();
    const size_t callsBefore = _cloud.GetCalls().size();
    int started[2];
    int report[2];
    ASSERT_EQ(pipe(started), 0);
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(started[0]);
      close(report[0]);
      PlayAndReport(started[1], report[1]);
    }
    close(started[1]);
    close(report[1]);
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 1);
    std::this_thread::sleep_for(_random.Range(0, 800'000) * 1us);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (int id = 0; read(report[0], &id, sizeof id) == sizeof id;) safe.insert(id);
    close(started[0]);
    close(report[0]);
    // What was on its way when the game died arrives first, however long the busy machine keeps the server from it.
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (HasClosedConnections(PortOf(_cloud.GetUrl())) && std::chrono::steady_clock::now() < limit) {
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(HasClosedConnections(PortOf(_cloud.GetUrl()))) << "the server never read what the game sent";
    const std::vector<Call> beforeKill = _cloud.GetCalls();

    Relaunch();
    Register();
    SendAll();
    std::map<int, int> timesBefore;
    std::map<int, int> timesAfter;
    std::vector<int> lastAnswered;
    for (size_t i = callsBefore; i < beforeKill.size(); ++i) {
      if (beforeKill[i].op != "clientEvent") continue;
      lastAnswered = IdsOf(beforeKill[i]);
      for (const int id : lastAnswered) ++timesBefore[id];
    }
    const std::vector<Call> all = _cloud.GetCalls();
    for (size_t i = beforeKill.size(); i < all.size(); ++i) {
      if (all[i].op == "clientEvent") {
        for (const int id : IdsOf(all[i])) ++timesAfter[id];
      }
    }
    for (const int id : safe) {
      EXPECT_TRUE(timesBefore.contains(id) || timesAfter.contains(id)) << "lost " << id;
    }
    for (const auto& [id, times] : timesBefore) {
      EXPECT_EQ(times, 1) << id << " twice before the kill";
      if (timesAfter.contains(id)) {
        EXPECT_TRUE(Contains(lastAnswered, id)) << id << " again, though its batch was not the last";
      }
    }
    for (const auto& [id, times] : timesAfter) EXPECT_EQ(times, 1) << id << " twice after the kill";
    safe.clear();
    TakeErrors();
  }
}

std::string ReadText(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

/// The analytics queue on disk, as a killed game left it.
struct QueueOnDisk {
  /// The number that the next record gets.
  int nextEventId = 1;
  /// The records' files, by their numbers.
  std::map<int, Json> records;
};

/// Reads the queue of the game's profile, and fails the test for any part of it that is not whole.
QueueOnDisk ReadQueue(const std::filesystem::path& profile, std::string_view gameId) {
  namespace fs = std::filesystem;
  QueueOnDisk queue;
  fs::path base;
  for (const auto& entry : fs::recursive_directory_iterator(profile)) {
    if (entry.is_directory() && entry.path().filename() == "LocalHost_MivoCore_Analytics_1") base = entry.path();
  }
  if (base.empty()) {
    ADD_FAILURE() << "no analytics queue";
    return queue;
  }
  const auto read = [](const fs::path& file) {
    return Json::parse(ReadText(file), nullptr, /*allow_exceptions=*/false);
  };
  const Json global = read(base / "State_Global");
  EXPECT_TRUE(global.is_object() && global.value("configGuid", "").size() == 36) << global;
  const Json game = read(base / fmt::format("State_Game_{}", gameId));
  EXPECT_TRUE(game.is_object() && game.value("nextEventId", 0) > 0) << game;
  queue.nextEventId = game.value("nextEventId", 1);
  if (fs::exists(base / "LastEventTime")) {
    const std::string time = ReadText(base / "LastEventTime");
    EXPECT_TRUE(engine::ParseLong(time)) << "LastEventTime: " << time;
  }
  const fs::path items = base / "Items" / global.value("configGuid", "");
  for (const auto& entry : fs::directory_iterator(items)) {
    const std::string name = entry.path().filename().string();
    // What a killed write left behind, which the next start clears away.
    if (name.starts_with('.')) continue;
    const Json record = read(entry.path());
    const int id = record.is_object() ? record.value("id", 0) : 0;
    EXPECT_EQ(name, fmt::format("{}_{}", gameId, id)) << record;
    // The state that numbers a record is written before the record.
    EXPECT_LT(id, queue.nextEventId) << name;
    queue.records.emplace(id, record);
  }
  return queue;
}

/// The records of each batch that the service was sent, from the call `from` on.
std::vector<Json> RecordsSent(const std::vector<Call>& calls, size_t from) {
  std::vector<Json> records;
  for (size_t i = from; i < calls.size(); ++i) {
    if (calls[i].op != "clientEvent") continue;
    const Json payload = Json::parse(calls[i].payload);
    for (const Json& record : payload.at("client_event_data").at("data")) records.push_back(record);
  }
  return records;
}

/// The game's own program, its cloud at the stand-in, killed while it plays, pauses, changes scenes and sends what
/// that records: the queue on disk stays whole, every record written reaches the service, a number never goes to two
/// records, and a record comes again in a later run only from a file that an earlier run left.
TEST_F(AnalyticsKillStressTest, TheKilledProgramLeavesAWholeQueueThatLosesNoWrittenRecord) {
  static constexpr std::string_view kRoom = "Level_GirlsRoom_Z1B1L2";
  const std::string play = [] {
    std::string lines;
    for (int i = 0; i < 200; ++i) {
      lines += "monkey 0.3\npause\nresume\nscene Level_Kawaiishop_L5\nmonkey 0.3\npause\nresume\nscene ";
      lines += std::string(kRoom) + "\n";
    }
    return lines;
  }();
  const std::string environment = fmt::format("TAVRO_CLOUD_LOCALHOST_URL='{}' TAVRO_CLOUD_PASSPHRASE='{}'",
                                              _cloud.GetUrl(), _cloud.GetDefaultPassphrase());
  Register();
  SendAll();
  const std::string gameId = fmt::format("{}", SettingsManager::MainSettings().gameId);
  // Answers come a little late, so that some kills fall between an answer and the deletion of its files.
  _cloud.SetEventReply(5);
  // Every record that the service was sent, and the run of the game that sent it first: 2 × round for the killed
  // program, and one more for the game relaunched after it.
  std::map<int, std::pair<Json, int>> sent;
  // A number goes to one record only. Within a run, a pause sends again what a batch under way holds, and an answer
  // that comes after a pause deletes nothing; from one run to the next, only a file that was left goes again.
  const auto expectNewOrAllowed = [&sent](const Json& record, int run, const QueueOnDisk& left) {
    const int id = record.at("id").get<int>();
    const auto [known, isNew] = sent.emplace(id, std::pair(record, run));
    if (isNew) return;
    const auto& [first, firstRun] = known->second;
    EXPECT_EQ(first, record) << "the number " << id << " went to two records";
    const bool isKilledRun = run % 2 == 0;
    if (firstRun == run && isKilledRun) return;
    EXPECT_TRUE(firstRun < run && left.records.contains(id))
        << id << " was sent in run " << firstRun << " and again in run " << run << ", and its file was "
        << (left.records.contains(id) ? "there" : "not there") << " as the run began";
  };
  int killsWhileSending = 0;
  for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Quit();
    ASSERT_TRUE(ServerHasReadAll()) << "the server never read what the game sent as it quit";
    const QueueOnDisk start = ReadQueue(GetProfile(), gameId);
    const size_t callsBefore = _cloud.GetCalls().size();
    const pid_t pid =
        testing_support::StartGame(GetProfile(), "tavro_on_stand_in", kRoom, "wait 0.5", play, round + 1, environment);
    std::this_thread::sleep_for(_random.Range(0, 2'000'000) * 1us);
    const int status = testing_support::EndGame(pid, SIGKILL);
    const std::string log = ReadText(GetProfile() / "log");
    ASSERT_TRUE(WIFSIGNALED(status)) << log;
    EXPECT_EQ(log.find("error: "), std::string::npos) << log;
    ASSERT_TRUE(ServerHasReadAll()) << "the server never read what the game sent";

    const QueueOnDisk left = ReadQueue(GetProfile(), gameId);
    const std::vector<Call> beforeKill = _cloud.GetCalls();
    const std::vector<Json> killedSent = RecordsSent(beforeKill, callsBefore);
    killsWhileSending += !killedSent.empty();
    for (const Json& record : killedSent) {
      EXPECT_LT(record.at("id").get<int>(), left.nextEventId) << "sent before its number was stored";
      expectNewOrAllowed(record, 2 * round, start);
    }
    // Each number went to one record, and the lane writes in order: a record is missing only when it was made after
    // the last one written, and never left memory.
    const int lastWritten = left.records.empty() ? 0 : left.records.rbegin()->first;
    Relaunch();
    Register();
    SendAll();
    for (const Json& record : RecordsSent(_cloud.GetCalls(), beforeKill.size())) {
      expectNewOrAllowed(record, 2 * round + 1, left);
    }
    for (const auto& [id, record] : left.records) EXPECT_TRUE(sent.contains(id)) << "lost " << record;
    for (int id = start.nextEventId; id <= lastWritten; ++id) {
      EXPECT_TRUE(sent.contains(id)) << "lost the record " << id;
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  // Most kills come while the game sends.
  if (Rounds() > 3 && !HasFailure()) {
    EXPECT_GT(killsWhileSending, Rounds() / 2);
  }
}

}  // namespace
}  // namespace mivo
