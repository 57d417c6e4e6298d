/*
 * Follows the company splash through its first start and later ones, counting how often it moves
 * on and which sounds it plays. OnLaunched overrides the move to the next scene with a counter and
 * waits for the splash to be active.
 */
#include "framework/app/company_splash_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

class CompanySplashTest : public AppTest {
 protected:
  void OnLaunched() override {
    // Runs on every relaunch too, so counts and sounds start afresh within one test.
    _moves = 0;
    TakeSounds();
    CompanySplashManager::OverrideNextSceneAction.Add(TheRun(), [this] { ++_moves; });
    Scenes::Load(0);
    AdvanceUntil([] { return Scenes::GetActive().GetName() == "CompanySplash"; });
  }

  int _moves = 0;
};

TEST_F(CompanySplashTest, TheFirstStartIgnoresTapsAndLastsFiveSeconds) {
  Advance(1s);
  Tap("Skip");
  Advance(3.9s);
  EXPECT_EQ(_moves, 0);
  Advance(0.2s);
  EXPECT_EQ(_moves, 1);
  EXPECT_THAT(GetSounds(), ElementsAre("MMMMIvo"));
}

TEST_F(CompanySplashTest, LaterATapMovesOnOnceAndFinishesTheNameIfItWasCutShort) {
  Relaunch();
  Tap("Skip");
  EXPECT_EQ(_moves, 0) << "too early";
  Advance(0.5s);
  Tap("Skip");
  EXPECT_EQ(_moves, 1);
  Advance(5s);
  EXPECT_EQ(_moves, 1);
  EXPECT_THAT(GetSounds(), ElementsAre("MMMMIvo", "MIVO_Voice_8"));

  Relaunch();
  Advance(2.2s);
  Tap("Skip");
  EXPECT_EQ(_moves, 1);
  EXPECT_THAT(GetSounds(), ElementsAre("MMMMIvo"));
}

}  // namespace
}  // namespace mivo
