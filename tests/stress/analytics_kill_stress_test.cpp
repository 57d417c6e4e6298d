#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "cloud/analytics/analytics_test.h"
#include "cloud/analytics/event_data_factory.h"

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

}  // namespace
}  // namespace mivo
