/*
 * Checks a robot vacuum, puddles, a mop and a broom by watching positions, sprite alpha, angles
 * and sounds over time. A puddle's alpha stands for how wet it is, and its object is gone once it
 * has dried. Timing matters, since values are read partway through a motion as well as after it.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/cleaning/level_puddle.h"
#include "game/content/cleaning/level_roomba.h"
#include "game/core/sound/game_sound_player.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

class CleaningTest : public LevelTest {
 protected:
  static float Alpha(std::string_view puddle) { return Find<SpriteRenderer>(puddle)->GetColor().a; }
};

TEST_F(CleaningTest, ARobotVacuumShuttlesWhileOnAndRestsWhileCarried) {
  Enter(R"({"from": "Cleaning/RobotVacuum", "position": [0, -4]})");
  const auto vacuum = Find<LevelRoomba>("RobotVacuum");
  Tap("RobotVacuum");
  EXPECT_TRUE(vacuum->IsOn());
  EXPECT_EQ(Item("RobotVacuum")->GetMyRenderer().As<SpriteRenderer>()->GetSprite()->GetName(), "on");
  float left = 0, right = 0;
  // The step is in the loop's last clause, so the first reading is taken at the start. Both
  // extremes begin at 0, the vacuum's own x, and must reach about 0.1 to each side.
  for (int frame = 0; frame < 60; ++frame, Step()) {
    left = std::min(left, Find("RobotVacuum")->GetPosition().x);
    right = std::max(right, Find("RobotVacuum")->GetPosition().x);
  }
  EXPECT_NEAR(left, -0.1f, 0.01f);
  EXPECT_NEAR(right, 0.1f, 0.01f);
  EXPECT_TRUE(Find<GameSoundPlayer>("RobotVacuum")->IsPlaying());

  Carry("RobotVacuum", {3, -3});
  EXPECT_FALSE(Find<GameSoundPlayer>("RobotVacuum")->IsPlaying());
  Release();
  Settle();
  EXPECT_TRUE(Find<GameSoundPlayer>("RobotVacuum")->IsPlaying());

  Revisit();
  // The vacuum is looked up again, as the one found earlier belongs to the scene before the visit.
  EXPECT_TRUE(Find<LevelRoomba>("RobotVacuum")->IsOn());
  EXPECT_TRUE(Find<GameSoundPlayer>("RobotVacuum")->IsPlaying());
  Tap("RobotVacuum");
  EXPECT_FALSE(Find<GameSoundPlayer>("RobotVacuum")->IsPlaying());
}

TEST_F(CleaningTest, APuddleFadesInInOneOfItsShapesButNeverTheSpare) {
  Enter(
      R"({"from": "Cleaning/Puddle", "position": [0, -3.5]}, {"name": "Second", "from": "Cleaning/Puddle", "position": [3, -3.5]},
           {"name": "Third", "from": "Cleaning/Puddle", "position": [-3, -3.5]})");
  Advance(0.3s);
  // Three puddles give the choice of shape three chances to land on the spare one.
  for (const char* name : {"Puddle", "Second", "Third"}) {
    EXPECT_NEAR(Alpha(name), 1, 1e-3f);
    EXPECT_NE(Find<SpriteRenderer>(name)->GetSprite()->GetName(), "fixtures/cleaning/puddle/drop");
  }
}

TEST_F(CleaningTest, AMopDriesAPuddleInASecondAndAQuickWipeOnlyFadesIt) {
  Enter(R"({"from": "Cleaning/Puddle", "position": [0, -3.5]}, {"from": "Items/Care/Mop", "position": [-4, -4]})");
  // This reference turns false once the puddle is destroyed, which is what the wait at the end
  // looks for.
  const Ref<SceneObject> puddle = Find("Puddle");
  Advance(0.5s);
  Carry("Mop", {-4, -2});
  CarryOn("Mop", {0, -3.55f});
  const float wetter = Alpha("Puddle");
  Advance(0.2s);
  CarryOn("Mop", {-4, -2});
  const float halfDry = Alpha("Puddle");
  EXPECT_LT(halfDry, wetter);
  EXPECT_GT(halfDry, 0.1f);
  Advance(0.5s);
  // Compared exactly: away from the mop, a half-dry puddle neither dries further nor gets wet
  // again.
  EXPECT_EQ(Alpha("Puddle"), halfDry);

  CarryOn("Mop", {0, -3.55f});
  EXPECT_TRUE(AdvanceUntil([&puddle] { return !puddle; }, 1.1s));
  Release();
}

TEST_F(CleaningTest, AMopDriesThePuddleThatTheFingerHoldingItPointsAt) {
  Enter(R"({"from": "Cleaning/Puddle", "position": [0, -3.5]}, {"from": "Items/Care/Mop", "position": [-4, -4]})");
  const Ref<SceneObject> puddle = Find("Puddle");
  Advance(0.5s);
  Press("Mop");
  Move("Puddle", 0, 20);
  EXPECT_TRUE(AdvanceUntil([&puddle] { return !puddle; }, 1.5s));
  Release();
}

TEST_F(CleaningTest, ABroomSweepsToAndFroOnlyOverTheFloorAndStraightensWhenLifted) {
  Enter(R"({"from": "Cleaning/Broom", "position": [-4, -4]})");
  // Brings the angle into the range -180 to 180, so 355 reads as -5 and the swing can be measured
  // around zero.
  const auto head = [] { return std::remainder(Find("Broom/Head")->GetLocalRotation(), 360.0f); };
  Carry("Broom", {0, 2});
  Advance(0.5s);
  EXPECT_EQ(head(), 0);
  TakeSounds();

  CarryOn("Broom", {0, kFloorY});
  std::vector<std::string> strokes = TakeSounds();
  ASSERT_THAT(strokes, Not(IsEmpty()));
  EXPECT_EQ(strokes.front(), "Broom_1");
  float least = 0, most = 0;
  for (int frame = 0; frame < 36; ++frame, Step()) {
    least = std::min(least, head());
    most = std::max(most, head());
  }
  EXPECT_NEAR(least, -5, 0.3f);
  EXPECT_NEAR(most, 5, 0.3f);
  // Each stroke takes 0.3 s, and they take turns.
  const std::vector<std::string> more = TakeSounds();
  ASSERT_EQ(more.size(), 2u);
  strokes.insert(strokes.end(), more.begin(), more.end());
  for (size_t i = 1; i < strokes.size(); ++i) EXPECT_NE(strokes[i], strokes[i - 1]);
  // The last stroke decides where the dust is: after Broom_1 at x -0.45 and turned by 135,
  // otherwise at 0.45 with no turn.
  const bool isLeft = strokes.back() == "Broom_1";
  EXPECT_NEAR(Find("Broom/Head/Dust")->GetLocalPosition().x, isLeft ? -0.45f : 0.45f, 1e-3f);
  EXPECT_NEAR(Find("Broom/Head/Dust")->GetLocalRotation(), isLeft ? 135 : 0, 1e-3f);

  // Gets the head off zero, as there would otherwise be nothing for the lift to straighten.
  Advance(0.05s);
  ASSERT_NE(head(), 0);
  CarryOn("Broom", {0, 2});
  Advance(0.12s);
  EXPECT_NEAR(head(), 0, 1e-3f);
  Advance(0.5s);
  EXPECT_EQ(head(), 0);
  // Covers all the time since the strokes were counted: once lifted, the broom starts no new one.
  EXPECT_THAT(TakeSounds(), IsEmpty());
  Release();
}

}  // namespace
}  // namespace game
