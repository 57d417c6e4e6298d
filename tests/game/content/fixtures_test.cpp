/*
 * Tests two fixtures that are worked by tapping: a ceiling fan that steps through its speeds and a
 * safe whose door is tied to three number wheels. The fan is read through its state, its animation
 * and its sounds, the safe through its door, its wheel numbers and the faces drawn on the wheels.
 * Both are revisited to check what is saved, and both are handed saved numbers outside their
 * range.
 */
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton.h"
#include "game/behaviours/doors/level_door.h"
#include "game/content/fixtures/level_fan.h"
#include "game/content/fixtures/level_safe.h"
#include "game/core/sound/game_sound_player.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class CeilingFanTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"from": "Fixtures/CeilingFan", "position": [0, 4.5]})");
    // Clears sounds made while loading, so the lists below hold just what the taps cause.
    TakeSounds();
  }
  static Ref<LevelFan> Fan() { return Find<LevelFan>("CeilingFan"); }
  static std::string Animation() { return Find<Skeleton>("CeilingFan")->GetCurrent(0)->GetName(); }
  void TapFan() {
    Tap("CeilingFan");
    Step();
  }
};

TEST_F(CeilingFanTest, FourTapsGoThroughTheSpeedsAndWindItDown) {
  TapFan();
  EXPECT_EQ(Fan()->GetState(), FanAnimationType::on1);
  Advance(1s);
  // The loop follows the switch-on sound within the first second.
  EXPECT_THAT(TakeSounds(), ElementsAre("Ceilling fan on", "Ceilling fan loop"));
  TapFan();
  TapFan();
  EXPECT_EQ(Animation(), "on3");
  TapFan();
  EXPECT_EQ(Fan()->GetState(), FanAnimationType::turn_off);
  // Covers the last three taps together: changing speed adds no sound of its own, and winding down
  // adds one.
  EXPECT_THAT(TakeSounds(), ElementsAre("Ceilling fan off"));
  TapFan();  // winding down, it takes no taps
  EXPECT_EQ(Fan()->GetState(), FanAnimationType::turn_off);
  Advance(3s);
  EXPECT_EQ(Fan()->GetState(), FanAnimationType::off);
  EXPECT_EQ(Animation(), "off");
  EXPECT_FALSE(Find<GameSoundPlayer>("CeilingFan")->IsPlaying());
}

TEST_F(CeilingFanTest, ATapBeforeTheLoopBeginsLeavesItSilent) {
  TapFan();
  // Comes before the loop has started and cancels it, so the fan turns at its second speed without
  // a sound.
  TapFan();
  Advance(2s);
  EXPECT_EQ(Fan()->GetState(), FanAnimationType::on2);
  EXPECT_THAT(TakeSounds(), Not(Contains("Ceilling fan loop")));
}

TEST_F(CeilingFanTest, ItComesBackAtItsSpeedAndAtRestWhenItWasWindingDown) {
  TapFan();
  TapFan();
  Revisit();
  EXPECT_EQ(Fan()->GetState(), FanAnimationType::on2);
  EXPECT_EQ(Animation(), "on2");

  // These two taps go from on2 to on3 and then to turn_off. A fan saved while winding down comes
  // back at rest, not partway through.
  TapFan();
  TapFan();
  Revisit();
  EXPECT_EQ(Fan()->GetState(), FanAnimationType::off);
  EXPECT_EQ(Animation(), "off");
  TapFan();
  EXPECT_EQ(Fan()->GetState(), FanAnimationType::on1);
}

TEST_F(CeilingFanTest, ANumberWithoutANameIsAFanAtRest) {
  for (const char* saved : {R"({"fanAnimationType":9})", R"({"fanAnimationType":0})"}) {
    PersistentData data;
    data["LevelFanPD"] = saved;
    Fan()->SetPersistentData(data, {});
    EXPECT_EQ(Fan()->GetState(), FanAnimationType::off) << saved;
  }
  // Rest is saved as 1, so 0 is not the number of the resting state but, like 9, one that falls
  // back to it.
  EXPECT_EQ(Fan()->GetPersistentData().Find("LevelFanPD")->value(), R"({"fanAnimationType":1})");
}

class CombinationSafeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"from": "Luxury/Safe", "position": [0, -2.5]})");
  }
  static bool IsOpen() { return Find<LevelDoor>("Door")->IsOpen(); }
  static int Number(std::string_view wheel) { return Find<LevelSafePermutationNumber>(wheel)->GetNumber(); }
  void Turn(std::string_view wheel, int times = 1) {
    for (int i = 0; i < times; ++i) Tap(wheel);
  }
  /// Star, heart and moon.
  void DialTheCombination() {
    // The wheels start at 1 and the combination is 2, 1, 3: one tap on Wheel1, two on Wheel3 and
    // none on Wheel2.
    Turn("Wheel1");
    Turn("Wheel3", 2);
  }
  static std::vector<std::string> WheelSprites() {
    std::vector<std::string> names;
    for (const PosedSprite& posed : Find<Skeleton>("Wheels")->ListPosedSprites())
      names.push_back(posed.attachment->spriteName);
    return names;
  }
};

TEST_F(CombinationSafeTest, TheLastRightWheelOpensTheDoorAndOnlyThenDoesTheDoorMove) {
  // With the combination not yet set, the door ignores taps.
  Tap("Door");
  EXPECT_FALSE(IsOpen());
  Turn("Wheel1");
  Turn("Wheel3");
  EXPECT_FALSE(IsOpen());
  Turn("Wheel3");
  EXPECT_TRUE(IsOpen());
  EXPECT_THAT(WheelSprites(), ElementsAre("fixtures/secrets/safe/face/2", "fixtures/secrets/safe/face/1",
                                          "fixtures/secrets/safe/face/3"));

  // Turned away, the wheel leaves the door open, and the door stays as it is.
  Turn("Wheel2");
  EXPECT_TRUE(IsOpen());
  // Wheel2 now shows 2, so the combination is broken and the open door does not close either.
  Tap("Opened");
  EXPECT_TRUE(IsOpen());
  // Goes from 2 through 3 and 4 and wraps to 1. That completes the combination again, and
  // completing it moves the door the other way: it was open, so it shuts.
  Turn("Wheel2", 3);
  EXPECT_EQ(Number("Wheel2"), 1);
  EXPECT_FALSE(IsOpen());
  // The combination still stands, so now a tap on the door moves it.
  Tap("Closed");
  EXPECT_TRUE(IsOpen());
}

TEST_F(CombinationSafeTest, WheelsComeBackWithTheirNumbersWithinTheirRange) {
  DialTheCombination();
  // Turns Wheel2 from 1 to 3 once the door is open, so the visit below has to restore an open door
  // with a broken combination.
  Turn("Wheel2", 2);
  Revisit();
  EXPECT_EQ(Number("Wheel1"), 2);
  EXPECT_EQ(Number("Wheel2"), 3);
  EXPECT_TRUE(IsOpen());
  EXPECT_THAT(WheelSprites(), Contains("fixtures/secrets/safe/face/3"));

  PersistentData data;
  data["LevelSafePermutationNumberPD"] = R"({"number":12})";
  Find<LevelSafePermutationNumber>("Wheel1")->SetPersistentData(data, {});
  // The saved 12 is beyond the four numbers of a wheel and comes out as 4, the highest.
  EXPECT_EQ(Number("Wheel1"), 4);
}

}  // namespace
}  // namespace game
