#include <cstdlib>

#include "app/monkey.h"
#include "game/core/camera/game_camera.h"
#include "stress/stress_test.h"

namespace {

using MonkeyStressTest = StressTest;

TEST_F(MonkeyStressTest, NothingGoesWrongInAnySceneThroughPausesAndRelaunches) {
  const std::vector<std::string> scenes = ListAllScenes();
  const int secondsPerVisit = Rounds(10, 30);
  const int visits = Rounds(Count(scenes), 3600 / secondsPerVisit);

  for (int visit = 0; visit < visits; ++visit) {
    const std::string& scene = scenes[visit % scenes.size()];
    if (scene == "Street") {
      // As a tap on an empty plot of the map opens it: the monkey may build there, and go into the rooms.
      game::WorldMakerDataManager::SetCurrentMakerHouseData(fmt::format("monkey-{}", visit),
                                                            game::WorldMakerStreetType::S1);
      *game::WorldMakerDataManager::IsCurrentlyBuilding = true;
    }
    Open(scene);
    // Somewhere along the scene, or the monkey would seldom see its ends.
    if (const auto camera = game::GameCamera::Current) camera->FocusOnXPosition(_random.Range(-18.0f, 18.0f));
    app::Monkey monkey([this] { Step(); }, _random.Next());
    monkey.Play(static_cast<float>(secondsPerVisit) / 2);
    Pause();
    Resume();
    monkey.Play(static_cast<float>(secondsPerVisit) / 2);
    Relaunch();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "visit " << visit << ", to " << scene;
  }
}

// The real program with its bot, a launch for each place, all on one profile: the next launch finds what the last left.
TEST_F(MonkeyStressTest, TheBotPlaysEveryLevelThroughPausesAndRelaunches) {
  const std::vector<std::string> scenes = ListPlayScenes();
  const int secondsPerVisit = Rounds(20, 60);
  const int visits = Rounds(2, Count(scenes));
  Quit();

  for (int visit = 0; visit < visits; ++visit) {
    const std::string& scene = scenes[visit % scenes.size()];
    SCOPED_TRACE(scene);
    std::ofstream(GetProfile() / "bot.txt")
        << fmt::format("scene {}\nwait {}\npause\nresume\nwait {}\n", scene, secondsPerVisit / 2, secondsPerVisit / 2);
    const std::string command = fmt::format(
        "cd '{}' && '{}' --headless --size 480x270 --profile . --auto-play --script bot.txt --seed {} 2>log",
        GetProfile().string(), Content::BesideProgram("tavro").string(), visit + 1);
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(GetProfile() / "log");
    const std::string log = ReadFile(GetProfile() / "log");
    EXPECT_FALSE(log.starts_with("error: ") || log.find("\nerror: ") != std::string::npos) << log;
  }
}

}  // namespace
