/*
 * Solves a puzzle of four coloured plushes on four platforms and follows the hidden door that it
 * opens. A lamp follows its plush until all four are in place; from then on the lamps stay lit and
 * a click opens or shuts the door. The tests step time to catch the leaf midway, reload the room
 * to check what is kept, and look at how things put inside are masked.
 */
#include "engine/render/renderer.h"
#include "game/content/secret_room/level_hidden_door.h"
#include "game/content/secret_room/level_hidden_door_plush.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;

class SecretRoomTest : public LevelTest {
 protected:
  static constexpr float kPlatformTop = -3.1f;
  static constexpr std::array kColours = {"Red", "Yellow", "Purple", "Blue"};
  // In the order of kColours, so one index picks both a colour and its own platform.
  static constexpr std::array kPlatformX = {-1.95f, -0.65f, 0.65f, 1.95f};

  void SetUp() override {
    LevelTest::SetUp();
    std::string objects = R"({"from": "Fixtures/HiddenDoor", "position": [0, -2.2]})";
    for (size_t i = 0; i < kColours.size(); ++i) {
      // Doubled braces come out as single ones, and each entry starts with a comma because the
      // door's entry precedes it. The plushes start at x -7.5, -2.5, 2.5 and 7.5, away from the
      // platforms.
      objects += fmt::format(
          R"(, {{"name": "{0}Platform", "from": "Fixtures/PlushPlatforms/{0}", "position": [{1}, -3.4]}},
               {{"from": "Toys/{0}Plush", "position": [{2}, -4.5]}})",
          kColours[i], kPlatformX[i], -7.5f + 5 * static_cast<float>(i));
    }
    Enter(objects);
  }

  void PutOnPlatform(std::string_view colour, size_t platform) {
    Drop(fmt::format("{}Plush", colour), {kPlatformX.at(platform), kPlatformTop});
  }
  void PutAllOnTheirOwn() {
    for (size_t i = 0; i < kColours.size(); ++i) PutOnPlatform(kColours[i], i);
  }
  static Ref<LevelHiddenDoor> Door() { return Find<LevelHiddenDoor>("HiddenDoor"); }
  static bool IsLit(std::string_view colour) { return Find(fmt::format("{}Light", colour))->IsActiveSelf(); }
  static Vector2 LeafPosition() { return Find("Leaf")->GetLocalPosition(); }
  static float LeafAngle() { return Find("Leaf")->GetLocalRotation(); }
};

TEST_F(SecretRoomTest, ATapRattlesTheDoorUntilThePuzzleIsSolved) {
  const float x = Find("HiddenDoor")->GetPosition().x;
  Tap("Leaf");
  float leftmost = x;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    // The lowest x is tracked on each frame because the door swings back, so a single reading
    // could miss the furthest point.
    leftmost = std::min(leftmost, Find("HiddenDoor")->GetPosition().x);
    if (frame == 3) Tap("Leaf");  // ignored while it shakes, so it does not shake further
  }
  EXPECT_NEAR(leftmost, x - 0.05f, 0.01f);
  Advance(0.3s);
  EXPECT_NEAR(Find("HiddenDoor")->GetPosition().x, x, 1e-4f);
  EXPECT_FALSE(Door()->IsOpen());
  EXPECT_FALSE(Find("Inside")->IsActiveSelf());
}

TEST_F(SecretRoomTest, EachPlushLightsItsLampOnlyOnItsOwnPlatform) {
  // Platform 1 is the yellow one: the wrong plush lights neither its own lamp nor the platform's.
  PutOnPlatform("Red", 1);
  EXPECT_FALSE(IsLit("Red"));
  EXPECT_FALSE(IsLit("Yellow"));
  Drop("RedPlush", {kPlatformX[0], kPlatformTop});
  EXPECT_TRUE(IsLit("Red"));
  Drop("RedPlush", {-6, -4.5f});
  EXPECT_FALSE(IsLit("Red"));
}

TEST_F(SecretRoomTest, FourPlushesOpenTheDoorWhichThenStaysSolved) {
  // Takes the sounds made so far, so that the later check hears only what the solving causes.
  TakeSounds();
  PutAllOnTheirOwn();
  EXPECT_TRUE(Door()->IsSolved());
  EXPECT_TRUE(Find("Inside")->IsActiveSelf());
  EXPECT_THAT(TakeSounds(), Contains("Secret Door"));
  Advance(0.55s);
  EXPECT_NEAR(LeafPosition().x, -2.1f, 1e-4f);
  EXPECT_NEAR(LeafAngle(), 90, 1e-3f);

  // The lamps no longer follow the plushes.
  Drop("BluePlush", {6, -4.5f});
  EXPECT_TRUE(IsLit("Blue"));

  Revisit();
  EXPECT_TRUE(Door()->IsOpen());
  EXPECT_TRUE(Find("Inside")->IsActiveSelf());
  EXPECT_NEAR(LeafPosition().x, -2.1f, 1e-4f);
  EXPECT_NEAR(LeafAngle(), 90, 1e-3f);
  EXPECT_TRUE(IsLit("Blue"));
  // A restored door is simply open; it does not play its opening again.
  EXPECT_THAT(TakeSounds(), Not(Contains("Secret Door")));

  Door()->OnPointerClick(PointerEvent{});
  // At a quarter of a second per unit, shutting over 2.1 units takes 0.525 seconds.
  Advance(0.6s);
  EXPECT_NEAR(LeafPosition().x, 0, 1e-4f);
  EXPECT_FALSE(Find("Inside")->IsActiveSelf());
}

TEST_F(SecretRoomTest, ClosingMidwayTakesOnlyTheDistanceLeft) {
  PutAllOnTheirOwn();
  Advance(0.2s);
  const float x0 = LeafPosition().x;
  ASSERT_LT(x0, -0.5f);
  ASSERT_GT(x0, -2.0f);
  Door()->OnPointerClick(PointerEvent{});
  // From x0 = -1.2 the way back takes 0.3 seconds: the leaf is still out at 0.25 and shut at 0.35.
  // A closing that took the full 0.525 would fail the second check.
  const float seconds = std::abs(x0) * 0.25f;
  Advance(std::chrono::duration<float>(seconds - 0.05f));
  EXPECT_LT(LeafPosition().x, -0.01f);
  // The inside stays visible until the leaf has covered it.
  EXPECT_TRUE(Find("Inside")->IsActiveSelf());
  Advance(0.1s);
  EXPECT_NEAR(LeafPosition().x, 0, 1e-4f);
  EXPECT_NEAR(LeafAngle(), 0, 1e-3f);
  EXPECT_FALSE(Find("Inside")->IsActiveSelf());
}

TEST_F(SecretRoomTest, TheRecordKeepsItsFieldsInOrder) {
  PutOnPlatform("Yellow", 1);
  const PersistentData data = Door()->GetPersistentData();
  // The whole text is compared, so renaming, reordering or adding a field fails here.
  EXPECT_EQ(data.Find("LevelHiddenDoorPD")->value(),
            R"({"isSolved":false,"isOpen":false,"redLightOn":false,"yellowLightOn":true,"purpleLightOn":false,)"
            R"("blueLightOn":false})");
}

TEST_F(SecretRoomTest, WhatIsPutInTheRoomIsSeenOnlyThroughItsWindow) {
  PutAllOnTheirOwn();
  Advance(1s);
  Drop("RedPlush", {0, -1.95f});
  ASSERT_EQ(Find("RedPlush")->GetParent(), Find("Inside/Floor"));
  EXPECT_EQ(Item("RedPlush")->GetMyRenderer()->GetMaskInteraction(), MaskInteraction::VisibleInsideMask);
  // Also when the room comes back shut, and is opened later.
  for (const bool isOpen : {true, false}) {
    if (!isOpen) {
      Door()->OnPointerClick(PointerEvent{});
      Advance(1s);
    }
    Revisit();
    if (!isOpen) {
      Door()->OnPointerClick(PointerEvent{});
      Advance(1s);
    }
    ASSERT_EQ(Find("RedPlush")->GetParent(), Find("Inside/Floor"));
    EXPECT_EQ(Item("RedPlush")->GetMyRenderer()->GetMaskInteraction(), MaskInteraction::VisibleInsideMask);
  }
  Drop("RedPlush", {-6, -4.5f});
  // The mask must go once the plush is out, or it would vanish away from the window.
  EXPECT_EQ(Item("RedPlush")->GetMyRenderer()->GetMaskInteraction(), MaskInteraction::None);
}

}  // namespace
}  // namespace game
