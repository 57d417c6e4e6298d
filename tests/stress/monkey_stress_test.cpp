#include "app/monkey.h"
#include "game/core/camera/game_camera.h"
#include "stress/stress_test.h"

namespace {

using MonkeyStressTest = StressTest;

TEST_F(MonkeyStressTest, NothingGoesWrongInAnySceneThroughPausesAndRelaunches) {
  const std::vector<std::string> scenes = ListPlayScenes();
  const int secondsPerVisit = Rounds(10, 30);
  const int visits = Rounds(Count(scenes), 3600 / secondsPerVisit);

  for (int visit = 0; visit < visits; ++visit) {
    const std::string& scene = scenes[visit % scenes.size()];
    GoTo(scene);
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

}  // namespace
