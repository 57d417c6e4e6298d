/*
 * Plays with toys and props in a running scene and checks what taps do to them over time. A case
 * places its object with Enter, taps it by name, moves the clock with Advance, Step or
 * AdvanceUntil, and reads the result back through Find. Where state has to outlast a visit,
 * Revisit stands before the later checks and components are looked up anew after it. Where sounds
 * are compared, TakeSounds is called first to empty the list.
 */
#include "engine/text/world_text.h"
#include "game/content/gadgets/level_alarm_clock.h"
#include "game/content/gadgets/tappable_gadgets.h"
#include "game/core/sound/game_sound_player.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Angle folds with std::remainder, so 342.5 reads as -17.5 and a swing to either side can be told
// by its sign.
class GadgetsTest : public LevelTest {
 protected:
  /// From -180 to 180 degrees.
  static float Angle(std::string_view path) { return std::remainder(Find(path)->GetLocalRotation(), 360.0f); }
};

TEST_F(GadgetsTest, AnAlarmClockTicksRingsAndFallsQuietAgain) {
  Enter(R"({"from": "Toys/AlarmClock", "position": [0, -4]})");
  const auto clock = Find<LevelAlarmClock>("AlarmClock");
  TakeSounds();
  Tap("AlarmClock");
  EXPECT_EQ(clock->GetState(), LevelAlarmClock::StateType::Tick);
  Tap("AlarmClock");
  Advance(0.3s);
  // Taken without its sign: it matters only that the hammer has left its rest, not to which side.
  EXPECT_GT(std::abs(Find("Hammer")->GetLocalRotation()), 1);
  EXPECT_THAT(TakeSounds(), ElementsAre("Clock Tick", "Clock Alarm"));

  Revisit();
  EXPECT_EQ(Find<LevelAlarmClock>("AlarmClock")->GetState(), LevelAlarmClock::StateType::Alarm);
  EXPECT_TRUE(Find<GameSoundPlayer>("AlarmClock")->IsPlaying());
  // The third tap goes from Alarm to Off, and the 0.2 s after it give the hammer time to come back
  // to 0.
  Tap("AlarmClock");
  Advance(0.2s);
  EXPECT_EQ(Find<LevelAlarmClock>("AlarmClock")->GetState(), LevelAlarmClock::StateType::Off);
  EXPECT_NEAR(Find("Hammer")->GetLocalRotation(), 0, 1e-3f);
  EXPECT_FALSE(Find<GameSoundPlayer>("AlarmClock")->IsPlaying());
}

TEST_F(GadgetsTest, ATrampolineStopsWhatBouncesOnItAsItFolds) {
  Enter(R"({"from": "Toys/Trampoline", "position": [0, -4]})");
  const auto trampoline = Find<LevelFoldedTrampoline>("Trampoline");
  SceneObject& ball = Spawn(R"({"name": "Ball"})", {.parent = Find("Trampoline/Mat")});
  // Goes up to 1 in 0.5 s and back, so 0.1 s later the ball is still on its first way up and above
  // 0.
  Tween::MoveLocalY(ball, 1, 0.5f).PingPong();
  Advance(0.1s);
  TakeSounds();

  Tap("Trampoline");
  EXPECT_TRUE(trampoline->IsFolded());
  EXPECT_THAT(TakeSounds(), ElementsAre("Trampoline Fold"));
  const float stopped = ball.GetLocalPosition().y;
  EXPECT_GT(stopped, 0);
  Settle();
  Tap("Trampoline");
  EXPECT_FALSE(trampoline->IsFolded());
  Advance(0.2s);
  // Compared exactly, as a tween still running would have moved the ball. Unfolding must not start
  // it again.
  EXPECT_EQ(ball.GetLocalPosition().y, stopped);
}

TEST_F(GadgetsTest, ACounterStartsAgainAfterItsLargestAndShowsWhatItWasAfterARelaunch) {
  // The count starts at 4, so the three taps give 5, 1 and 2: past _maxValue it returns to
  // _minValue, not to 0.
  Enter(R"({"name": "Counter", "position": [0, -1], "shape": {"box": [1, 1]}, "components": {"PDSceneObject": {},
              "LevelTextCounterOnClick": {"_minValue": 1, "_maxValue": 5, "_textMesh": "Text", "_counter": 4}},
            "children": [{"name": "Text", "components": {"WorldText": {"_text": "4"}}}]})");
  const auto text = [] { return Find<WorldText>("Counter/Text")->GetText(); };
  Tap("Counter");
  EXPECT_EQ(text(), "5");
  Tap("Counter");
  EXPECT_EQ(text(), "1");
  Tap("Counter");
  Revisit();
  EXPECT_EQ(Find<LevelTextCounterOnClick>("Counter")->GetCount(), 2);
  EXPECT_EQ(text(), "2");
}

TEST_F(GadgetsTest, APompomSwingsSmallerUntilItHangsStillAndOnlyThenTakesATap) {
  // Each swing goes to the other side and 2.5 degrees less far, until 0. Its time shrinks as well,
  // but at 0 it is still 0.1 s.
  EXPECT_EQ(LevelCatTreePompom::GetNextTeenAngle(20), -17.5f);
  EXPECT_EQ(LevelCatTreePompom::GetNextTeenAngle(-2.5f), 0);
  EXPECT_EQ(LevelCatTreePompom::GetNextTweenTime(-17.5f), 0.4375f);
  EXPECT_EQ(LevelCatTreePompom::GetNextTweenTime(0), 0.1f);

  Enter(
      R"({"name": "Pompom", "position": [0, 1], "shape": {"box": [1, 1]}, "components": {"LevelCatTreePompom": {}}})");
  Tap("Pompom");
  ASSERT_TRUE(AdvanceUntil([] { return Angle("Pompom") > 19.99f; }, 1s));
  // Tapped at the peak. The next low is still -17.5, the step that follows 20, so the swing went
  // on undisturbed.
  Tap("Pompom");
  float lowest = 0;
  for (int frame = 0; frame < 40; ++frame, Step()) lowest = std::min(lowest, Angle("Pompom"));
  EXPECT_NEAR(lowest, -17.5f, 0.01f);
  Advance(3s);
  EXPECT_NEAR(Angle("Pompom"), 0, 1e-3f);
  Tap("Pompom");
  EXPECT_TRUE(AdvanceUntil([] { return Angle("Pompom") > 19.99f; }, 1s));
}

TEST_F(GadgetsTest, AGamingChairBobsItsSeatInsteadOfHopping) {
  Enter(R"({"name": "Chair", "from": "Items/Item", "sprite": "items/toys/alarm_clock", "position": [0, -4],
            "components": {"LevelGamingChair": {"replaces": "LevelItem", "_topPart": "Seat"}},
            "children": [{"name": "Seat", "position": [0, 0.825]}]})");
  Tap("Chair");
  // Starts above the seat's rest at 0.825, so the lowest value must come from the frames.
  float lowest = 1;
  for (int frame = 0; frame < 36; ++frame, Step()) lowest = std::min(lowest, Find("Seat")->GetLocalPosition().y);
  EXPECT_NEAR(lowest, 0.6f, 1e-3f);
  EXPECT_NEAR(Find("Seat")->GetLocalPosition().y, 0.825f, 0.01f);
  EXPECT_NEAR(Find("Chair")->GetPosition().y, -4, 1e-3f);
}

TEST_F(GadgetsTest, ASpriteForADurationFlipsBackOnceItsTimeHasPassedSinceTheLastTap) {
  Enter(R"({"name": "Sign", "from": "Fixtures/Picture", "position": [0, 1],
            "components": {"LevelToggleableSpriteForDuration": {"replaces": "LevelToggleableSprite", "_duration": 1}}})");
  const auto sign = Find<LevelToggleableSpriteForDuration>("Sign");
  Tap("Sign");
  EXPECT_EQ(sign->GetCurrentIndex(), 1);
  Advance(0.7s);
  Tap("Sign");
  EXPECT_EQ(sign->GetCurrentIndex(), 2);
  // 1.4 s since the first tap but 0.7 s since the second, so the sprite stays. At 1.2 s since the
  // second it is back to 0.
  Advance(0.7s);
  EXPECT_EQ(sign->GetCurrentIndex(), 2);
  Advance(0.5s);
  EXPECT_EQ(sign->GetCurrentIndex(), 0);
}

}  // namespace
}  // namespace game
