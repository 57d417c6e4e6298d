#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "game/core/persistence/pd_scene_object.h"
#include "game/maker/items/level_maker_item_with_area.h"
#include "game/world/street/world_maker_data_manager.h"
#include "stress/stress_test.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;

std::string Repeated(std::string_view lines, int times) {
  std::string script;
  while (times-- > 0) script += lines;
  return script;
}

/// Starts the real program on the fixture's profile, and ends it from outside.
class KillStressTest : public StressTest {
 protected:
  /// Plays the first script, then the second, and returns as the second begins.
  pid_t StartProgram(std::string_view before, std::string_view after, int seed = 1, std::string_view scene = kRoom) {
    Quit();
    const fs::path marker = GetProfile() / "reached.json";
    fs::remove(marker);
    std::ofstream(GetProfile() / "script.txt")
        << fmt::format("scene {}\n{}\ndump reached.json\n{}", scene, before, after);

    std::string command =
        fmt::format("cd '{}' && exec '{}' --headless --size 480x270 --profile . --script script.txt --seed {} 2>log",
                    GetProfile().string(), Content::BesideProgram("tavro").string(), seed);
    char shell[] = "sh";
    char option[] = "-c";
    char* const arguments[] = {shell, option, command.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, shell, nullptr, nullptr, arguments, environ) != 0)
      throw std::runtime_error("there is no shell");
    while (!fs::exists(marker)) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) throw std::runtime_error(ReadFile(GetProfile() / "log"));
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
    return *std::ranges::find_if(
        items, [](const auto& item) { return !item->GetObject().GetParent() && !item->IsCharacter(); });
  }
};

TEST_F(KillStressTest, AKillAtAnyMomentLeavesWholeFilesAndAGameThatLoads) {
  const std::string playAndSave = Repeated("monkey 0.1\npause\nresume\npause\nresume\n", 2000);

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

TEST_F(KillStressTest, TwoFurnishedHousesComeBackWholeAfterKillsDuringTheirEdits) {
  namespace Houses = game::WorldMakerDataManager;
  constexpr auto kStreet = game::WorldMakerStreetType::S1;
  // Each house is reached from its plot on the map; a tap on the centred layout builds one, a tap on a room opens it.
  const auto openPlot = [](int plot) {
    return fmt::format("show Plot{0}\ntap Plot{0}\nuntil-scene Street\nwait 1.5\n", plot);
  };
  const std::string build =
      openPlot(1) + "tap B1\nwait 3.5\nscene World\n" + openPlot(2) + "tap B2\nwait 0.6\ntap B2\nwait 3.5";
  const pid_t builder = StartProgram(build, "", 1, "World");
  // The script ends in a quit, which saves.
  ASSERT_EQ(EndProgram(builder, 0), 0);
  Relaunch();
  const std::vector<std::string> houses = Houses::TryLoadMakerStreetData(kStreet).value().MakerHouseIDs;
  ASSERT_EQ(houses.size(), 2u);

  // Furniture moved, pulled out of the menu and thrown away, with a save between any two.
  const std::string edit = Repeated(
      "show Sofa\ndrag Sofa @-6,-1.2\npause\nresume\ndrag Sofa @-2,-1.2\npause\nresume\nshow Carpets\ntap Carpets\n"
      "wait 0.5\ndrag CheckeredRugEntry @-4,-3.9\npause\nresume\ndrag CheckeredRug TrashBin\npause\nresume\n",
      500);
  for (int round = 0; round < Rounds(3, 100) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const int plot = round % 2 + 1;
    const std::string enter =
        openPlot(plot) +
        fmt::format("tap B{}/Room1\nuntil-scene {}\nwait 1\ntap EditButton\nwait 1", plot, kLivingRoom);
    const pid_t pid = StartProgram(enter, edit, round + 1, "World");
    std::this_thread::sleep_for(_random.Range(0, 1'500'000) * 1us);
    EndProgram(pid, SIGKILL);

    for (const fs::path& save : ListSaves()) {
      const std::string text = ReadFile(save);
      EXPECT_NO_THROW(ParseJson(text.empty() ? "{}" : text)) << save;
    }
    Relaunch();
    EXPECT_EQ(Houses::TryLoadMakerStreetData(kStreet).value().MakerHouseIDs, houses);
    for (const std::string& house : houses) {
      const game::MakerHouseData data = Houses::TryLoadMakerHouseData(kStreet, house, true).value();
      EnterHouseRoom(kLivingRoom, house, data.BuildingType, 1);
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
      std::set<std::string> pieces;
      for (const Ref<game::LevelMakerItem>& piece : *game::LevelMakerItem::List) {
        EXPECT_TRUE(pieces.insert(game::PDSceneObject::GuidOf(piece->GetObject())).second) << "twice";
        const auto withArea = piece.As<game::LevelMakerItemWithArea>();
        if (withArea) {
          EXPECT_FALSE(withArea->IsFloatingInABadPosition) << piece->GetObject().GetName();
        }
      }
      EXPECT_FALSE(pieces.empty()) << house;
    }
  }
}

TEST_F(KillStressTest, APoliteSignalSavesFirst) {
  for (const int signal : {SIGTERM, SIGINT}) {
    Quit();
    for (const fs::path& save : ListSaves()) fs::remove(save);
    const pid_t pid = StartProgram("wait 0.5", Repeated("wait 600\n", 1000));
    EXPECT_THAT(ListSaves(), testing::IsEmpty());

    EXPECT_EQ(EndProgram(pid, signal), 0);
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
