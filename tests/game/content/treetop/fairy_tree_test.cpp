/*
 * Switches three mushrooms on a tree and watches its door slide from its closed height to its open
 * one. The door opens once all three are lit and then stays open whatever the mushrooms do, also
 * after a reload. A tap shakes the closed door sideways and leaves an open one still.
 */
#include "engine/tween/tween.h"
#include "game/content/treetop/level_fairy_tree_door.h"
#include "game/content/treetop/level_fairy_tree_mushroom.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::FloatNear;

constexpr float kClosedY = 0.1f;
constexpr float kOpenY = 4.25f;

class FairyTreeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"name": "FairyTree", "from": "Treetop/FairyTree", "position": [0, -2.3]})");
  }
  void Switch(int mushroom) {
    Tap(fmt::format("Mushroom{}", mushroom));
    Step();
  }
  static float DoorY() { return Find("FairyTree/Door")->GetLocalPosition().y; }
};

TEST_F(FairyTreeTest, TheDoorOpensOnlyWhileAllThreeAreLit) {
  Switch(1);
  Switch(2);
  // The second tap puts mushroom 2 out again. After mushroom 3 there have been four taps but just
  // 1 and 3 are lit, so the door must stay shut.
  Switch(2);
  Switch(3);
  Advance(1.5s);
  EXPECT_THAT(DoorY(), FloatNear(kClosedY, 0.001f)) << "two lit";
  Switch(2);
  Advance(1.5s);
  EXPECT_THAT(DoorY(), FloatNear(kOpenY, 0.001f));
  Tap("FairyTree/Door");
  EXPECT_FALSE(Tween::IsAnyRunning(Find("FairyTree/Door"))) << "an open door does not rattle";
  Switch(1);
  Advance(1.5s);
  EXPECT_THAT(DoorY(), FloatNear(kOpenY, 0.001f)) << "an open door stays open";
}

TEST_F(FairyTreeTest, ATapOnTheClosedDoorRattlesItInPlace) {
  const float x = Find("FairyTree/Door")->GetPosition().x;
  Tap("FairyTree/Door");
  Advance(0.1s);
  EXPECT_NE(Find("FairyTree/Door")->GetPosition().x, x);
  // If a second rattle started from the shifted position, the door could come to rest off its
  // place.
  Tap("FairyTree/Door");  // taken while it rattles, and ignored
  Advance(1s);
  EXPECT_THAT(Find("FairyTree/Door")->GetPosition().x, FloatNear(x, 0.001f));
  EXPECT_THAT(DoorY(), FloatNear(kClosedY, 0.001f));
}

TEST_F(FairyTreeTest, AnOpenedDoorIsOpenAtOnceOnTheNextVisit) {
  for (int mushroom = 1; mushroom <= 3; ++mushroom) Switch(mushroom);
  Advance(1.5s);
  Revisit();
  EXPECT_THAT(DoorY(), FloatNear(kOpenY, 0.001f));
  EXPECT_TRUE(Find<LevelFairyTreeMushroom>("Mushroom3")->IsOn());
  // Mushroom 3 goes out and is lit again, which completes the three once more. The door is already
  // open and must not move.
  Switch(3);
  Switch(3);
  EXPECT_THAT(DoorY(), FloatNear(kOpenY, 0.001f));
}

}  // namespace
}  // namespace game
