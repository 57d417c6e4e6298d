/*
 * Shoots, drops and carries a basketball between two hoops and checks the flight, the reports of
 * baskets and misses, and the score board. The ball's handler raises static actions when a shot
 * scores or fails; the board counts baskets from them and the fixture records both kinds. Most
 * tests call Shoot directly with a chosen target and outcome, so chance plays no part. EnterCourt
 * must come before the ball, hoop and score helpers, which look objects up in the room.
 */
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "game/animations/animation_test.h"
#include "game/animations/level_ca_handler_base.h"
#include "game/content/sport/level_basketball_hoop_area.h"
#include "game/content/sport/level_basketball_score_board.h"
#include "game/content/sport/level_bs_basketball_item_handler.h"
#include "game/content/sport/level_bs_hoop.h"
#include "game/level/areas/level_drop_area.h"

namespace game {
namespace {

using Handler = LevelBSBasketballItemHandler;
using Pair = std::pair<std::string, std::string>;

// Starts with a comma because EnterWithKim adds it after objects of its own. The board finds its
// hoops by paths from the root of the room.
constexpr std::string_view kCourt = R"(,
  {"name": "LeftHoop", "from": "Sport/Hoop", "position": [-7, -2.6]},
  {"name": "RightHoop", "from": "Sport/Hoop", "position": [7, -2.6]},
  {"name": "Board", "from": "Sport/ScoreBoard", "position": [0, -1], "components": {
     "LevelBasketballScoreBoard": {"_leftHoop": "/LeftHoop/Hoop", "_rightHoop": "/RightHoop/Hoop"}}},
  {"name": "Basketball", "from": "Sport/Basketball", "position": [4, -4.5]})";

class BasketballTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    // The actions belong to the handler class, not to one ball, so these can be added before the
    // room and its ball exist.
    Handler::OnScoreAction.Add(TheRun(), [this](Handler&, LevelBSHoop& hoop) { scored.emplace_back(&hoop); });
    Handler::OnFailedToScoreAction.Add(TheRun(), [this](Handler&, LevelBSHoop& hoop) { missed.emplace_back(&hoop); });
  }

  void EnterCourt() { EnterWithKim(kCourt); }
  static LevelBSHoop& Hoop(std::string_view side) { return *Find<LevelBSHoop>(fmt::format("{}Hoop/Hoop", side)); }
  static Handler& Ball() { return *Find<Handler>("Basketball"); }
  // Left score first, then right, as the texts on the board with two digits.
  static std::pair<std::string, std::string> Scores() {
    return {Find<WorldText>("Board/Left")->GetText(), Find<WorldText>("Board/Right")->GetText()};
  }
  /// Seconds until the shot's landing is reported.
  float TimeShot(LevelBSHoop& hoop, TargetType target) {
    // Misses may already be recorded from an earlier shot, so the wait is for one more, not for
    // the first.
    const size_t before = missed.size();
    // The fourth argument says whether the shot scores. It is false here because the loop waits
    // for a miss.
    Ball().Shoot(hoop, target, Ball().GetObject().GetPosition(), false, 1, false);
    int frames = 0;
    // Gives up after 600 frames, so a shot that is never reported returns 10 seconds and fails the
    // comparison instead of hanging.
    while (missed.size() == before && frames < 600) {
      Step();
      ++frames;
    }
    return frames / 60.0f;
  }

  // Filled in the order of the reports and not cleared between shots.
  std::vector<Ref<LevelBSHoop>> scored;
  std::vector<Ref<LevelBSHoop>> missed;
};

TEST_F(BasketballTest, AHeldBallOffersShotsOnlyWhereThereIsAHoop) {
  EnterWithKim(R"(, {"name": "Basketball", "from": "Sport/Basketball", "position": [4, -4.5]})");
  EXPECT_EQ(Find<LevelCAHandlerBase>("Basketball")->GetAnimations().size(), 3u);
  EnterCourt();
  // The court adds three animations to the three that the ball offers without a hoop.
  EXPECT_EQ(Find<LevelCAHandlerBase>("Basketball")->GetAnimations().size(), 6u);
}

TEST_F(BasketballTest, TheShotGoesToTheHoopThatTheHolderFacesEvenWhenTheOtherIsNearer) {
  EnterCourt();
  // The hoops stand near x -7 and 7: from -4 the left one is about 3 away and the right about 11,
  // yet facing right picks the right.
  EXPECT_EQ(LevelBSHoop::GetProperHoop({-4, -3}, 1), &Hoop("Right"));
  EXPECT_EQ(LevelBSHoop::GetProperHoop({-4, -3}, -1), &Hoop("Left"));
  EXPECT_EQ(LevelBSHoop::GetProperHoop({9, -3}, 1), &Hoop("Right")) << "none in front: the nearest";
}

TEST_F(BasketballTest, AShotLastsFromAFewTenthsToThreeSeconds) {
  EnterCourt();
  Ball().GetObject().SetPosition(Hoop("Right").GetObject().GetPosition() + Vector2(-0.5f, 0));
  EXPECT_NEAR(TimeShot(Hoop("Right"), TargetType::GroundAll), 0.7f, 0.05f) << "a very short one";
  // The hoop is some 67 units off, far enough to reach the upper limit.
  Ball().GetObject().SetPosition({-60, -4});
  EXPECT_NEAR(TimeShot(Hoop("Right"), TargetType::GroundAll), 3, 0.05f) << "a long one";
}

TEST_F(BasketballTest, ABasketInTheLeftHoopIsAPointForTheRightAndIsKept) {
  EnterCourt();
  Ball().GetObject().SetPosition({-3, -1});
  Ball().Shoot(Hoop("Left"), TargetType::Ring, {-3, -4}, true, 1, false);
  // Stops at the first report, or after 200 frames, which is over three seconds.
  for (int frame = 0; frame < 200 && scored.empty(); ++frame) Step();
  ASSERT_EQ(scored.size(), 1u);
  EXPECT_EQ(scored[0], &Hoop("Left"));
  // The side that scores is the one opposite the hoop.
  EXPECT_EQ(Scores(), Pair("00", "01"));
  EXPECT_THAT(TakeSounds(), testing::Contains("Basketball_ring_hit"));
  // The two readings bracket the board's sound: none by 0.45 seconds, there by 0.55.
  Advance(0.45s);
  EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains("ScoreBoard_Z1B3L1")));
  Advance(0.1s);
  EXPECT_THAT(TakeSounds(), testing::Contains("ScoreBoard_Z1B3L1")) << "half a second after the basket";
  Advance(20s);
  EXPECT_FALSE(Find<LevelItem>("Basketball")->IsMoving()) << "it has come to rest below the hoop";
  EXPECT_NEAR(Ball().GetObject().GetPosition().x, Hoop("Left").GetPointPosition(TargetType::FallPostScore).x, 0.01f);

  Revisit();
  EXPECT_EQ(Scores(), Pair("00", "01"));
  EXPECT_EQ(Find<LevelBasketballScoreBoard>("Board")->GetRightScore(), 1);
}

TEST_F(BasketballTest, TheScoreStopsAtNinetyNineAndTheButtonSetsItBack) {
  EnterCourt();
  // Raises the action by hand, so the ball need not fly. Of the 120 baskets, those after the 99th
  // must change nothing.
  for (int basket = 0; basket < 120; ++basket) Handler::OnScoreAction(Ball(), Hoop("Right"));
  EXPECT_EQ(Scores(), Pair("99", "00"));
  Tap("Board/ResetButton");
  Step();
  EXPECT_EQ(Scores(), Pair("00", "00")) << "the button under the board";
}

TEST_F(BasketballTest, AShotOffTheBoardFailsAtTheBoardAndAgainWhenItsReboundLands) {
  EnterCourt();
  Ball().GetObject().SetPosition({3, -1});
  Ball().Shoot(Hoop("Right"), TargetType::Square, {3, -4}, false, 1, false);
  Advance(8s);
  // One report comes from the board and one from the rebound's landing, so a listener that counts
  // misses gets two for a single shot.
  EXPECT_EQ(missed.size(), 2u);
  EXPECT_TRUE(scored.empty());
  EXPECT_FALSE(Find<LevelItem>("Basketball")->IsMoving());
}

TEST_F(BasketballTest, AMissOnTheFloorBouncesThreeTimesSmallerAndStops) {
  EnterCourt();
  const Vector2 floor = Hoop("Right").GetPointPosition(TargetType::FallPostScore);
  // Five units to the left of the floor point and level with it, so that the length of the shot
  // can be measured along the ground.
  Ball().GetObject().SetPosition(floor - Vector2(5, 0));
  TimeShot(Hoop("Right"), TargetType::GroundBottom);
  // TimeShot returns as soon as the landing is reported, before the bounces have carried the ball
  // on.
  const Vector2 landed = Ball().GetObject().GetPosition();
  Advance(0.5s);
  EXPECT_TRUE(Find<LevelItem>("Basketball")->IsMoving()) << "still bouncing";
  Advance(0.5s);
  EXPECT_FALSE(Find<LevelItem>("Basketball")->IsMoving());
  // Each bounce goes a tenth of the way of the one before: a tenth, a hundredth, a thousandth of the shot.
  const float shot = Length(landed - (floor - Vector2(5, 0)));
  // 0.1 + 0.01 + 0.001 = 0.111: after a shot of 5 units the ball rolls on by about 0.555, give or
  // take 0.05.
  EXPECT_NEAR(Length(Ball().GetObject().GetPosition() - landed), shot * 0.111f, shot * 0.01f);
}

TEST_F(BasketballTest, AScoringShotAtTheFloorIsRefused) {
  EnterCourt();
  const Vector2 before = Ball().GetObject().GetPosition();
  Ball().Shoot(Hoop("Right"), TargetType::GroundAll, before, true, 1, false);
  EXPECT_EQ(ExpectError("Combination No Supported!"), 1);
  Advance(1s);
  // A refused shot must not move the ball at all, not even start it.
  EXPECT_EQ(Ball().GetObject().GetPosition(), before);
}

TEST_F(BasketballTest, AShotLeavesTheHolderEmptyHandedAndFliesToTheHoop) {
  EnterCourt();
  LevelItem& ball = *Find<LevelItem>("Basketball");
  Hands().PutInHand(ball, Hand::RightHand);
  // The ball has a holder only after the hand has had a moment to take it.
  Advance(0.3s);
  EXPECT_EQ(Ball().GetCurrentHolder(), &Kim());
  Act(3);
  Advance(1s);
  EXPECT_FALSE(Ball().GetCurrentHolder());
  EXPECT_FALSE(Hands().TryGetHandItem(Hand::RightHand));
  EXPECT_TRUE(ball.IsMoving());
  Advance(4s);
  // Whether this shot goes in is not fixed, so a report of either kind will do.
  EXPECT_EQ(scored.size() + missed.size() > 0, true);
}

TEST_F(BasketballTest, ABallLetGoInTheRingDropsThroughOntoTheFloorBelow) {
  EnterCourt();
  Drop("Basketball", Find("RightHoop/Ring")->GetPosition());
  Advance(1s);
  LevelItem& ball = *Find<LevelItem>("Basketball");
  EXPECT_EQ(ball.GetCurrentDropArea(), Find<LevelDropArea>("RightHoop/Landing"));
  EXPECT_EQ(Find("RightHoop/Front")->GetParent(), Find("RightHoop")) << "the net's front is back in place";
}

TEST_F(BasketballTest, AboutOneReleaseInThreeOverTheRingIsPulledIntoAShotAndNoneAwayFromIt) {
  EnterCourt();
  LevelBasketballHoopArea& ring = *Find<LevelBasketballHoopArea>("RightHoop/Ring");
  LevelItem& ball = *Find<LevelItem>("Basketball");
  // Counts how many of 300 releases at the same offset the ring turns into a shot.
  const auto countPulls = [&](Vector2 offset) {
    int pulled = 0;
    for (int release = 0; release < 300; ++release) {
      // The ball is put back each time, since a pull has begun to move it.
      ball.GetObject().SetPosition(Vector2(ring.GetObject().GetPosition()) + offset);
      if (ring.TryLevelItemDropInteraction(ball)) ++pulled;
      // Stops the flight that a pull started, or it would go on moving the ball in later rounds.
      Tween::CancelAll(ball.GetObject());
    }
    return pulled;
  };
  // One in three of 300 is 100. The spread of such a count is about 8, so a margin of 25 is three
  // times that and a chance failure is rare.
  EXPECT_NEAR(countPulls({0.2f, -0.15f}), 100, 25);
  EXPECT_EQ(countPulls({2, -0.15f}), 0) << "beside the stand, not over the ring";
}

TEST_F(BasketballTest, AnItemLimitedToTheBasicDropIsNeverTakenByTheRing) {
  EnterCourt();
  LevelItem& ball = *Find<LevelItem>("Basketball");
  ball.AllowBasicDropOnly = true;
  // Asks the ring directly, without a drop, so the answer depends on the flag and not on where the
  // ball is let go.
  EXPECT_FALSE(Find<LevelBasketballHoopArea>("RightHoop/Ring")->CanConsumeItem(ball));
}

}  // namespace
}  // namespace game
