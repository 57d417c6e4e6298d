/*
 * Plays the arcade racing cabinet by tapping its buttons and stepping frames. SetUp enters a level
 * with the cabinet, whose demo runs behind a cover listing the best times. PlayButton starts a
 * real game, and a crash or a direct GameOver ends it, records the time and brings the cover back.
 * The DriveClear helpers remove obstacles so that a game lasts as long as a test needs, while the
 * obstacle tests step without them.
 */
#include "engine/text/world_text.h"
#include "game/content/racing/level_racing_game_manager.h"
#include "game/content/racing/level_racing_game_obstacle.h"
#include "game/content/racing/level_racing_game_player_car.h"
#include "game/core/utils/objects.h"
#include "support/level_test.h"

namespace game {
namespace {

class RacingGameTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    EnterWith();
  }
  /// With `game` as settings of the cabinet's `Game` object, written as the members of a JSON object.
  void EnterWith(std::string_view game = {}) {
    // The settings land inside the cabinet's object, straight after its position, so a non-empty
    // value must begin with a comma. An empty one leaves the object as it is.
    Enter(fmt::format(R"({{"name": "RacingGame", "from": "Arcade/RacingGame", "position": [0, -2.6]{}}})", game));
  }

  // Looked up at each call, so it stays right after Revisit or a second EnterWith has replaced the
  // cabinet.
  static LevelRacingGameManager& Manager() { return *Find<LevelRacingGameManager>("RacingGame/Game"); }
  static LevelRacingGamePlayerCar& Car() { return *Find<LevelRacingGamePlayerCar>("RacingGame/Game/PlayerCar"); }
  static bool IsCoverShown() { return Find("RacingGame/Game/Cover")->IsActiveSelf(); }
  static std::vector<std::string> CoverTexts() {
    std::vector<std::string> texts;
    for (const char* place : {"Score1", "Score2", "Score3"})
      texts.emplace_back(Find<WorldText>(fmt::format("Cover/{}", place))->GetText());
    return texts;
  }

  /// Takes away whatever comes down the road, frame by frame, so that the car lasts.
  void DriveClear(Duration time) {
    // Converts time into frames at 60 a second, so 1 s is 60 steps. The cast drops any fraction of
    // a frame.
    for (int frame = 0; frame < static_cast<int>(time / 1s * 60); ++frame) DriveClearFrame();
  }
  /// The same until the game's clock shows that many seconds.
  void DriveClearUntil(float seconds) {
    while (Manager().GetTimer() < seconds - 0.001f) DriveClearFrame();
  }
  void DriveClearFrame() {
    // Obstacles go before the step, so one that appears during a step is gone before the next and
    // has no time to reach the car.
    for (const Ref<LevelRacingGameObstacle>& obstacle : Manager().Obstacles)
      WenzoUtils::DestroyGeneric(obstacle->GetObject());
    Step();
  }
};

TEST_F(RacingGameTest, TheCoverShowsTheBestTimesWhileTheDemoPlays) {
  EXPECT_THAT(CoverTexts(), testing::ElementsAre("1st Place - 30.00", "2nd Place - 17.00", "3rd Place - 5.00"));
  EXPECT_TRUE(IsCoverShown());
  EXPECT_FALSE(Manager().IsGameRunning);
  EXPECT_TRUE(Manager().IsEnabled()) << "the demo runs";
  // The line's phase at this moment is not assumed. Only a difference after 1.1 s is required.
  const bool wasShown = Find("Cover/Instructions")->IsActiveSelf();
  Advance(1.1s);
  EXPECT_NE(Find("Cover/Instructions")->IsActiveSelf(), wasShown) << "the instruction line blinks";
}

// The checks lie just either side of the limits: 9.9 s still gives 5, 10.1 s gives 7, and 30.1 s
// gives 10.
TEST_F(RacingGameTest, TheRoadSpeedsUpAfterTenAndThirtySeconds) {
  Tap("PlayButton");
  EXPECT_FALSE(IsCoverShown());
  EXPECT_TRUE(Manager().IsGameRunning);
  EXPECT_EQ(Manager().GetCurrentSpeed(), 5);
  DriveClear(9.9s);
  EXPECT_EQ(Manager().GetCurrentSpeed(), 5);
  DriveClear(0.2s);
  EXPECT_EQ(Manager().GetCurrentSpeed(), 7);
  DriveClear(20s);
  EXPECT_EQ(Manager().GetCurrentSpeed(), 10);
  EXPECT_EQ(Find<WorldText>("RacingGame/Game/Timer")->GetText(), fmt::format("{:.2f}", Manager().GetTimer()));
}

TEST_F(RacingGameTest, ARealGameEntersItsTimeAmongTheBestAndKeepsItOnTheNextVisit) {
  Tap("PlayButton");
  // The small tolerance in the helper matters here. If rounding left the clock a hair under 12,
  // one more frame would make it about 12.017 and the cover would show 12.02.
  DriveClearUntil(12);
  Manager().GameOver();
  // Twelve beats only the 5.00 in third place, so the upper two entries stay.
  const std::vector<std::string> expected = {"1st Place - 30.00", "2nd Place - 17.00", "3rd Place - 12.00"};
  EXPECT_EQ(CoverTexts(), expected);
  EXPECT_TRUE(IsCoverShown());
  EXPECT_FALSE(Manager().IsEnabled()) << "it waits a second";
  Advance(1.05s);
  EXPECT_TRUE(Manager().IsEnabled()) << "the demo is back";
  EXPECT_FALSE(Manager().IsGameRunning);

  Revisit();
  EXPECT_EQ(CoverTexts(), expected);
}

TEST_F(RacingGameTest, TheDemoNeverChangesTheBestTimes) {
  Manager().GameOver();
  EXPECT_THAT(CoverTexts(), testing::ElementsAre("1st Place - 30.00", "2nd Place - 17.00", "3rd Place - 5.00"));
}

// From 30, 17 and 5, a time of 18 goes in second, moves 17 to third and drops 5. The later time of
// 4 is below all three and changes nothing.
TEST_F(RacingGameTest, ATimeBetweenTwoBestOnesPushesTheLowerOnesDown) {
  Tap("PlayButton");
  DriveClearUntil(18);
  Manager().GameOver();
  EXPECT_THAT(Manager().GetScores(), testing::ElementsAre(30, testing::FloatNear(18, 0.001f), 17));
  Advance(1.1s);
  Tap("PlayButton");
  // Relies on PlayButton resetting the clock. Otherwise the timer would already be past 4 and the
  // loop would end at once.
  DriveClearUntil(4);
  Manager().GameOver();
  EXPECT_THAT(Manager().GetScores(), testing::ElementsAre(30, testing::FloatNear(18, 0.001f), 17));
}

// The demo is due one second after the crash, which is half a second into the new game. Driving on
// for a full second passes that moment, so a restart left pending would show up as a lost game or
// a returned cover.
TEST_F(RacingGameTest, PlayWithinTheSecondAfterACrashStartsARealGameThatNoDemoInterrupts) {
  Tap("PlayButton");
  DriveClear(1s);
  Manager().GameOver();
  Advance(0.5s);
  Tap("PlayButton");
  DriveClear(1s);
  EXPECT_TRUE(Manager().IsGameRunning);
  EXPECT_FALSE(IsCoverShown());
}

TEST_F(RacingGameTest, TheArrowsChangeLanesOnlyInARealGameAndNeverOffTheRoad) {
  // No real game is running yet, so this tap must neither start one nor shift the car. The car is
  // still in the middle lane, 1, once play begins.
  Tap("LeftButton");
  Step();
  EXPECT_FALSE(Manager().IsGameRunning);
  Tap("PlayButton");
  EXPECT_EQ(Car().GetLane(), 1);
  Tap("RightButton");
  Tap("RightButton");  // during the lane change, and ignored
  // Long enough for a lane change to finish. Taps made before that are ignored, which is why the
  // two left taps below are kept apart.
  DriveClear(0.2s);
  EXPECT_EQ(Car().GetLane(), 2);
  Tap("RightButton");
  DriveClear(0.2s);
  EXPECT_EQ(Car().GetLane(), 2);
  Tap("LeftButton");
  DriveClear(0.2s);
  Tap("LeftButton");
  DriveClear(0.2s);
  EXPECT_EQ(Car().GetLane(), 0);
  // The lanes are slanted lines, so the expected x is worked out at the car's own height from the
  // two ends of lane 0.
  EXPECT_NEAR(Car().GetObject().GetLocalPosition().x,
              LevelRacingGamePlayerCar::GetXOnY(Manager().GetLanes()[0][0], Manager().GetLanes()[0][1],
                                                Car().GetObject().GetLocalPosition().y),
              0.001f);
}

TEST_F(RacingGameTest, ACrashDuringALaneChangeLeavesTheCarFreeToMoveInTheNextGame) {
  Tap("PlayButton");
  Tap("RightButton");
  // A single frame leaves the car between lanes, the state in which the game is then ended.
  Step();
  EXPECT_TRUE(Car().IsMoving());
  Manager().GameOver();
  EXPECT_FALSE(Car().IsMoving());
  EXPECT_EQ(Car().GetLane(), 1);
  Tap("PlayButton");
  // Would have no effect if the interrupted lane change still counted as under way.
  Tap("LeftButton");
  DriveClear(0.2s);
  EXPECT_EQ(Car().GetLane(), 0);
}

TEST_F(RacingGameTest, ObstaclesKeepToFreeLanesAndCarsComeOnlyAfterFiveSeconds) {
  Tap("PlayButton");
  bool sawCar = false;
  // Runs for up to 20 seconds with nothing cleared away, so a crash may end the game early. The
  // last check allows for that by accepting either a car seen or a finished game.
  for (int frame = 0; frame < 60 * 20 && Manager().IsGameRunning; ++frame) {
    Step();
    const auto& obstacles = Manager().Obstacles;
    ASSERT_LE(obstacles.size(), 3u);
    std::set<int> lanes;
    for (const Ref<LevelRacingGameObstacle>& obstacle : obstacles) {
      // insert reports false in `second` when the lane is already in the set, that is, when
      // another obstacle holds it.
      EXPECT_TRUE(lanes.insert(obstacle->LaneIndex).second) << "two in one lane";
      if (obstacle->IsCar) {
        sawCar = true;
        EXPECT_GT(Manager().GetTimer(), 5);
      }
    }
  }
  EXPECT_TRUE(sawCar || !Manager().IsGameRunning);
}

TEST_F(RacingGameTest, WhatComesDownTheCarsLaneAlwaysHitsIt) {
  // Lanes much longer than the screen's, at the top speed: an obstacle moves more than the crash distance in a frame.
  EnterWith(R"(, "children": [{"name": "Game", "components": {"LevelRacingGameManager": {"_speeds": [10, 10, 10]}},
      "children": [{"name": "TopLeft", "position": [-0.4, 20]}, {"name": "TopMiddle", "position": [0, 20]},
                   {"name": "TopRight", "position": [0.4, 20]}]}])");
  Tap("PlayButton");
  const float carY = Car().GetObject().GetLocalPosition().y;
  // Up to 30 seconds of play. The car is never steered, so something must come down its lane and
  // end the game.
  for (int frame = 0; frame < 60 * 30 && Manager().IsGameRunning; ++frame) {
    Step();
    for (const Ref<LevelRacingGameObstacle>& obstacle : Manager().Obstacles) {
      // The car looks back along each obstacle's last step at the next frame.
      if (obstacle->LaneIndex == Car().GetLane()) {
        // The previous position is tested, not the current one. An obstacle that has just stepped
        // from above the car to below it is still allowed, because the crash is found on the next
        // frame. If its previous position is also below, it was missed.
        ASSERT_GT(obstacle->GetPreviousLocalPosition().y, carY) << "it passed the car";
      }
    }
  }
  EXPECT_FALSE(Manager().IsGameRunning);
  EXPECT_EQ(Find<WorldText>("RacingGame/Game/Timer")->GetText(), "0.00") << "the crash has reset the clock";
}

}  // namespace
}  // namespace game
