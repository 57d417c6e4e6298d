/*
 * Covers things at the lake: a locked underwater chest, and a kayak and a paddleboard whose riders
 * paddle while the boat is pulled through water. The chest tests sweep a key across the lock and
 * then use the lid as a door. The boat tests build a pond beside a floor, seat Kim aboard and
 * compare her current animation with the boat's paddling one. A pull leaves the pointer pressed,
 * so the test can look at the boat in motion and must release it afterwards.
 */
#include "../level/characters/character_test.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/doors/level_door.h"
#include "game/content/lake/level_kayak.h"
#include "game/content/lake/level_paddle.h"
#include "game/content/lake/level_paddleboard.h"
#include "game/content/lake/level_underwater_chest.h"
#include "game/core/camera/game_camera.h"
#include "game/level/water/level_water_area.h"
#include "support/level_test.h"

namespace game {
namespace {

class UnderwaterChestTest : public LevelTest {
 protected:
  // The base set-up runs first because Enter relies on the level support it prepares.
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"name": "Chest", "from": "Lakeside/UnderwaterChest", "position": [2, -3.5]},
             {"name": "Key", "from": "Lakeside/ChestKey", "position": [-6, -3.5]})");
  }
  static Ref<LevelUnderwaterChest> Chest() { return Find<LevelUnderwaterChest>("Chest"); }
  static bool IsOpen() { return Find<LevelDoor>("Chest/Door")->IsOpen(); }
  // Measured in local space, so the value changes when the lid moves against its parent, not when
  // the chest itself moves.
  static float LidY() { return Find<SpriteRenderer>("Chest/Door/Closed")->GetObject().GetLocalPosition().y; }
  // Carries the key through the lock in one unbroken drag, from 1.5 left of it, past a point 0.35
  // short, to 1.5 right, and lets go only at the far side. The key thus has to work while it is
  // held, not by being dropped on the lock.
  void SweepKeyOverLock() {
    const Vector2 lock = Find<LevelUnderwaterChestLock>("Chest/Door/Closed/Lock")->GetObject().GetPosition();
    Carry("Key", lock + Vector2(-1.5f, -0.2f));
    CarryOn("Key", lock + Vector2(-0.35f, -0.2f));
    CarryOn("Key", lock + Vector2(1.5f, -0.2f));
    Release();
    Settle();
  }
};

TEST_F(UnderwaterChestTest, LockedATapRattlesTheLidOncePerRattleAndTheLidTakesNoTaps) {
  // Taken before the first tap, as the height to which the lid must return.
  const float rest = LidY();
  Tap("Chest");
  Step(3);
  EXPECT_GT(LidY(), rest);
  Tap("Chest");  // still rattling
  Advance(0.3s);
  EXPECT_FLOAT_EQ(LidY(), rest);
  // Aims at the lid object itself and not at the chest. While locked, it must neither open nor
  // unlock anything.
  Tap("Closed");
  Advance(0.5s);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Chest()->IsUnlocked());
}

TEST_F(UnderwaterChestTest, TheKeyOpensItForGoodAndItThenOpensAndClosesLikeADoor) {
  SweepKeyOverLock();
  EXPECT_TRUE(Chest()->IsUnlocked());
  EXPECT_TRUE(IsOpen());
  SweepKeyOverLock();  // does not shut it again
  EXPECT_TRUE(IsOpen());

  Tap("Chest");
  Step();
  EXPECT_FALSE(IsOpen());
  // The chest is saved unlocked but shut, which shows that the lock and the door are remembered
  // separately.
  Revisit();
  EXPECT_TRUE(Chest()->IsUnlocked());
  EXPECT_FALSE(IsOpen());
  // The same lid that ignored taps while locked now opens the chest.
  Tap("Closed");
  Step();
  EXPECT_TRUE(IsOpen());
}

// The kayak

/// Kim in a kayak that floats on a pond to the right of the floor, from x = 2 to 16.
class KayakTest : public CharacterTest {
 protected:
  // The floor is 20 wide around x = -8, so it spans -18 to 2 and ends where the pond begins. The
  // kayak starts at x = 7, well inside the water. The closing assertion stops this method only,
  // not the test that called it.
  void EnterKayak() {
    EnterWithKim(fmt::format(R"(,
      {{"name": "Floor", "position": [-8, -3.7], "shape": {{"box": [20, 3]}}}},
      {{"name": "Pond", "from": "Level/Areas/Water", "position": [0, -3], "children": [
        {{"name": "Surface", "shape": {{"box": [14, 4], "offset": [9, 0]}}, "components": {{"LevelWaterArea": {{"_deepWaterYPosition": -4}}}},
          "children": [{{"name": "Kayak", "from": "Lakeside/Kayak", "position": [7, 0.8]}}]}}]}})"));
    Settle();
    // Kim is let go 1.2 below the seat's own point, and the second that follows gives her time to
    // sit.
    Drop("Kim", Find("Kayak/Seat")->GetPosition() - Vector2(0, 1.2f));
    Advance(1s);
    ASSERT_TRUE(Hands().IsSitting());
  }
  /// Takes the boat by one end, clear of whoever is aboard, and pulls it a unit to the left. Dragged towards the
  /// view's edge, it would be carried along, and here out over the far bank.
  void Pull(std::string_view boat, float end) {
    // World points are converted at each move, so a camera that has shifted in the meantime is
    // taken into account. The grip is first raised by 0.4 and held for 40 steps, then moved a unit
    // left, which separates lifting the boat from pulling it.
    const Camera& camera = GameCamera::Current->GetCamera();
    const Vector2 grip = Find(boat)->GetPosition() + Vector2(end, 0.3f);
    Press(camera.WorldToScreen(grip));
    Move(camera.WorldToScreen(grip + Vector2(0, 0.4f)));
    Step(40);
    Move(camera.WorldToScreen(grip + Vector2(-1, 0.4f)));
    Step(40);
  }
  /// By its stern, as Kim sits in the middle.
  void PullKayak() { Pull("Kayak", -1.5f); }
  static Ref<LevelPaddle> Paddle() { return Find<LevelPaddle>("Paddle"); }
  // Looks at the hierarchy and not at positions: a paddle that merely lies beside the slot does
  // not count.
  static bool IsInSlot() { return Paddle()->GetObject().IsChildOf(*Find("Kayak/PaddleSlot")); }
};

TEST_F(KayakTest, PulledAlongAfloatTheOneInTheSeatPaddlesAndPutsThePaddleBackWhenLetGo) {
  EnterKayak();
  EXPECT_TRUE(IsInSlot());
  PullKayak();
  EXPECT_EQ(Playing(), LevelKayak::ANIMATION_NAME);
  EXPECT_FALSE(IsInSlot());
  EXPECT_TRUE(Find<LevelKayak>("Kayak")->GetPaddleInHands());
  // In her hands, whichever way she faces.
  EXPECT_NEAR(Find("Paddle")->GetPosition().x, Find("Kim")->GetPosition().x, 1);
  Release();
  Settle();
  EXPECT_NE(Playing(), LevelKayak::ANIMATION_NAME);
  EXPECT_TRUE(IsInSlot());
  EXPECT_FLOAT_EQ(Find("Paddle/Paddle")->GetLocalRotation(), LevelPaddle::kSlotAngle);
}

TEST_F(KayakTest, WithoutAPaddleInTheSlotNobodyPaddles) {
  EnterKayak();
  // Puts the paddle on the floor, left of the pond, so the slot is empty when the pull starts.
  Drop("Paddle", {-4, -3});
  PullKayak();
  EXPECT_NE(Playing(), LevelKayak::ANIMATION_NAME);
  EXPECT_FALSE(Find<LevelKayak>("Kayak")->GetPaddleInHands());
  Release();
}

TEST_F(KayakTest, PulledOutOfTheWaterThePaddleGoesBackAndThePaddlerRests) {
  EnterKayak();
  PullKayak();
  ASSERT_EQ(Playing(), LevelKayak::ANIMATION_NAME);
  // Continues the drag that PullKayak left pressed, taking the boat from the water to the land
  // without letting go in between.
  CarryOn("Kayak", {-4, -3});
  Release();
  Settle();
  EXPECT_TRUE(IsInSlot());
  EXPECT_NE(Playing(), LevelKayak::ANIMATION_NAME);
  PullKayak();  // on land
  EXPECT_NE(Playing(), LevelKayak::ANIMATION_NAME);
  Release();
}

// The paddleboard

TEST_F(KayakTest, PulledAlongAfloatThoseOnAPaddleboardDropWhatTheyHoldAndPaddle) {
  EnterWithKim(R"(,
      {"name": "Floor", "position": [-8, -3.7], "shape": {"box": [20, 3]}},
      {"name": "Pond", "from": "Level/Areas/Water", "position": [0, -3], "children": [
        {"name": "Surface", "shape": {"box": [14, 4], "offset": [9, 0]}, "components": {"LevelWaterArea": {"_deepWaterYPosition": -4}},
          "children": [{"name": "Board", "from": "Lakeside/Paddleboard", "position": [6, 0.8]}]}]},
      {"name": "Apple", "from": "Food/Apple", "position": [-3, -4]})");
  Settle();
  // Gives her something to lose, since both hands are needed before she can paddle.
  Hands().PutInHand(*Item("Apple"), CharacterHandType::RightHand);
  Item("Kim")->SnapToDropArea(*Find<LevelDropArea>("Board/Deck"));
  Settle();
  LevelPaddleboard& board = *Find<LevelPaddleboard>("Board");
  // The drag callbacks are called directly with the pond's surface, so no pointer is pressed and
  // nothing needs releasing. The matching end call below is what stops the paddling.
  board.OnBeginDragWhileInWater(*Find<LevelWaterArea>("Pond/Surface"), {});
  Step();
  EXPECT_EQ(Playing(), LevelPaddleboard::ANIMATION_NAME);
  EXPECT_FALSE(Find("Apple")->IsChildOf(*Find("Kim")));
  board.OnEndDragWhileInWater(*Find<LevelWaterArea>("Pond/Surface"), {});
  Step();
  EXPECT_NE(Playing(), LevelPaddleboard::ANIMATION_NAME);
}

}  // namespace
}  // namespace game
