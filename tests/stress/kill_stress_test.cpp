#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "stress/stress_test.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;

/// Starts the real program on the fixture's profile, and ends it from outside.
class KillStressTest : public StressTest {
 protected:
  /// Plays the first script, then the second, and returns as the second begins.
  pid_t StartProgram(std::string_view before, std::string_view after, int seed = 1) {
    Quit();
    const fs::path marker = GetProfile() / "reached.json";
    const fs::path script = GetProfile() / "script.txt";
    fs::remove(marker);
    std::ofstream(script) << fmt::format("scene {}\n{}\ndump \"{}\"\n{}", kRoom, before, marker.string(), after);

    std::vector<std::string> words{Content::BesideProgram("tavro"), "--headless", "--size", "480x270", "--profile", GetProfile(),
                                   "--script", script, "--seed", std::to_string(seed)};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
      throw std::runtime_error("cannot start the program");
    }
    while (!fs::exists(marker)) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) throw std::runtime_error("the program ended too early");
      std::this_thread::sleep_for(2ms);
    }
    return pid;
  }

  /// Gives the status, as `waitpid` has it.
  static int EndProgram(pid_t pid, int signal) {
    int status = 0;
    kill(pid, signal);
    waitpid(pid, &status, 0);
    return status;
  }

  static Ref<game::LevelItem> FindLooseToy() {
    const std::vector<Ref<game::LevelItem>>& items = game::LevelItem::LevelItemListIncludeInactive;
    return *std::ranges::find_if(items, [](const auto& item) { return !item->GetObject().GetParent() && !item->IsCharacter(); });
  }
};

TEST_F(KillStressTest, AKillAtAnyMomentLeavesWholeFilesAndAGameThatLoads) {
  std::string playAndSave;
  for (int i = 0; i < 2000; ++i) playAndSave += "monkey 0.1\npause\nresume\npause\nresume\n";

  for (int round = 0; round < Rounds(3, 500) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const pid_t pid = StartProgram("wait 0.5\npause\nresume", playAndSave, round + 1);
    std::this_thread::sleep_for(_random.Range(0, 150'000) * 1us);
    EndProgram(pid, SIGKILL);

    EXPECT_FALSE(ListSaves().empty());
    for (const fs::path& save : ListSaves()) {
      const std::string text = ReadFile(save);
      EXPECT_NO_THROW(ParseJson(text.empty() ? "{}" : text)) << save;
    }
    Relaunch();
    GoTo(kRoom);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(KillStressTest, APoliteSignalSavesFirst) {
  for (const int signal : {SIGTERM, SIGINT}) {
    Quit();
    for (const fs::path& save : ListSaves()) fs::remove(save);
    const pid_t pid = StartProgram("wait 0.5", "wait 100000");
    EXPECT_THAT(ListSaves(), testing::IsEmpty());

    EXPECT_TRUE(WIFEXITED(EndProgram(pid, signal)));
    ASSERT_THAT(ListSaves(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(ReadFile(ListSaves().back()), testing::HasSubstr("LevelItemPD"));
  }
}

TEST_F(KillStressTest, OnAFullDiskTheSaveFailsAloudAndTheLastGoodOneLoads) {
  GoTo(kRoom);
  const std::string toy = FindLooseToy()->GetPDSceneObjectGuid();
  FindLooseToy()->GetObject().SetX(1);
  Pause();
  Resume();
  FindLooseToy()->GetObject().SetX(2);
  {
    const FullDisk full(100);
    Quit();
  }
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("SaveTextFile: Failed!")));

  Relaunch();
  GoTo(kRoom);
  EXPECT_EQ(FindLooseToy()->GetPDSceneObjectGuid(), toy);
  EXPECT_EQ(FindLooseToy()->GetObject().GetPosition().x, 1);
}

}  // namespace
