/*
 * Carries toys about and checks what they do while held and after release: sounds, particles,
 * tilt, paint, spawned flowers and rides on a ramp. EnterWith() names the toy under test "Toy",
 * and Heard() counts a sound in the list that TakeSounds() empties. The skateboard tests add a
 * sloped ramp and steer with HoldAt(), which goes on with a running drag or starts a new one.
 */
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/behaviours/drag_actions/rides/level_drag_action_skateboard_item_handler.h"
#include "game/core/sound/game_sound_player.h"
#include "game/maker/paint/l_texture.h"
#include "game/maker/paint/paintable_texture.h"
#include "support/level_test.h"

namespace game {
namespace {

class DragToysTest : public LevelTest {
 protected:
  void EnterWith(std::string_view toy, std::string_view more = {}) {
    Enter(fmt::format(R"({{"name": "Toy", "from": "{}", "position": [-4, -3.5]}}{})", toy, more));
  }
  // Counts without emptying the list, so the numbers add up over a test until TakeSounds() is
  // called.
  int Heard(std::string_view sound) const { return static_cast<int>(std::ranges::count(GetSounds(), sound)); }
};

TEST_F(DragToysTest, AMaracaRattlesAtItsIntervalUntilItIsLetGo) {
  EnterWith("Party/Maraca");
  Carry("Toy", {0, 0});
  TakeSounds();
  Advance(1.25s);
  // The tolerance of one allows for where in the interval the listening starts.
  EXPECT_NEAR(Heard("Maraca_Rattle"), 4, 1);
  Release();
  TakeSounds();
  Advance(1s);
  EXPECT_EQ(Heard("Maraca_Rattle"), 0);
}

TEST_F(DragToysTest, ADryerBlowsAndAPinwheelTurnsOnlyWhileDragged) {
  EnterWith("Vanity/HairDryer", R"(, {"from": "Party/Pinwheel", "position": [3, -3.5]})");
  // In order: the dryer's sound, its air, and whether the pinwheel's sails are off their zero
  // angle.
  const auto getRunning = [] {
    return std::vector{Find<GameSoundPlayer>("Toy")->IsPlaying(), !Find<ParticleSystem>("Air")->GetParticles().empty(),
                       Find<SkeletonRenderer>("Pinwheel")->FindBone("Sails")->GetRotation() != 0};
  };
  EXPECT_THAT(getRunning(), ::testing::Each(false));
  Carry("Toy", {-2, 0});
  EXPECT_THAT(getRunning(), ::testing::ElementsAre(true, true, false));
  Release();
  // The air already blown needs time to fade before the dryer counts as stopped.
  Advance(1s);
  Carry("Pinwheel", {2, 0});
  EXPECT_THAT(getRunning(), ::testing::ElementsAre(false, false, true));
  Release();
  Step(2);
  EXPECT_THAT(getRunning(), ::testing::Each(false));
}

TEST_F(DragToysTest, ATeapotPoursOnlyOnceItIsTilted) {
  EnterWith("Hobbies/PouringTeapot");
  Press("Toy");
  // A brief move: the pot has begun to tilt but is let go before it pours, so neither sound nor
  // tea may appear.
  Move(Target::InWorld({-3, -2}), 0, 3);
  EXPECT_GT(Find("Pot")->GetLocalRotation(), 0);
  Release();
  Advance(1s);
  EXPECT_EQ(Heard("Tea_Trickle"), 0);
  EXPECT_FALSE(Find("Tea")->IsActiveSelf());

  Carry("Toy", {0, 0});
  EXPECT_NEAR(Find("Pot")->GetLocalRotation(), 40, 0.01f);
  EXPECT_TRUE(Find("Tea")->IsActiveSelf() && Find<ParticleSystem>("Drops")->IsEmissionEnabled());
  Release();
  EXPECT_FALSE(Find("Tea")->IsActiveSelf() || Find<GameSoundPlayer>("Toy")->IsPlaying());
}

TEST_F(DragToysTest, AJackWobblesAndIsBackInPlaceFiveSecondsAfterTheRelease) {
  EnterWith("Party/JackInTheBox");
  const Vector2 rest = Find("Head")->GetLocalPosition();
  Carry("Toy", {3, 0});
  float widest = 0;
  // Stepping in the loop header samples the head once per frame, since a single reading could
  // catch it passing through its rest position.
  for (int frame = 0; frame < 60; ++frame, Step())
    widest = std::max(widest, Distance(Find("Head")->GetLocalPosition(), rest));
  EXPECT_GT(widest, 0.005f);
  EXPECT_LT(widest, 0.1f);
  Release();
  Advance(5.3s);
  // Compared exactly, not nearly: the wobble has to end by putting the head back, not just by
  // fading out.
  EXPECT_EQ(Find("Head")->GetLocalPosition(), rest);
}

TEST_F(DragToysTest, ABrushLeavesAStrokeOfItsColourThatIsKept) {
  EnterWith("Hobbies/RedBrush", R"(, {"from": "Level/Areas/Easel", "position": [0, -2.5]})");
  // The dab that paints sits off the toy's origin, and that offset grows with the drag scale.
  // Subtracting the scaled offset puts the dab, not the toy, at the height of the canvas's middle.
  const float middle =
      Find("Canvas")->GetPosition().y - Find("Dab")->GetLocalPosition().y * LevelItem::SCALE_WHILE_DRAGGING;
  Carry("Toy", {-2, middle});
  CarryOn("Toy", {0.3f, middle});
  Release();
  Settle();
  Revisit();
  const Shared<LTexture> picture = Find<PaintableTexture>("Canvas")->GetLTexture();
  const Vector2Int centre = picture->GetSize() / 2;
  EXPECT_EQ(picture->GetPixel(centre.x, centre.y), (Color32{0xf2, 0x79, 0x6b, 0xff}));
  // The stroke stops shortly after the centre, so a pixel 70 to the right must still be fully
  // transparent.
  EXPECT_EQ(picture->GetPixel(centre.x + 70, centre.y).a, 0);
}

TEST_F(DragToysTest, ABasketFillsTheEmptyPlacesOfAVaseAsFarAsItHasFlowers) {
  EnterWith("Hobbies/FlowerBasket", R"(, {"from": "Hobbies/Vase", "position": [0, -3.5]},
    {"name": "Short", "from": "Hobbies/FlowerBasket", "position": [4, -3.5],
     "components": {"LevelTargetsSpawnerDragActionItemHandler": {"_prefabReferences": ["Hobbies/PinkFlower"]}}})");
  // This basket holds one flower, so it fills one place and pops once. The full basket then fills
  // the two places left, bringing the count to 3.
  Carry("Short", {0.5f, -2.6f});
  CarryOn("Short", {4, -3.5f});
  Release();
  EXPECT_EQ(Heard("Flower_Pop"), 1);
  Carry("Toy", {-0.5f, -2.6f});
  CarryOn("Toy", {-4, -3.5f});
  Release();
  EXPECT_EQ(Heard("Flower_Pop"), 3);

  Settle();
  Revisit();
  for (const char* place : {"Vase/Left", "Vase/Middle", "Vase/Right"}) EXPECT_EQ(Find(place)->GetChildCount(), 1);
}

TEST_F(DragToysTest, ASwordAimsAtAPinataAndBreaksItAtTheFifthTouch) {
  EnterWith("Party/Sword", R"(, {"from": "Party/Pinata", "position": [0, 1.3]})");
  const Vector2 near(-2.6f, 1), onBody(-1.4f, 1);
  Carry("Toy", {-1.9f, -0.15f});
  CarryOn("Toy", near);
  EXPECT_NEAR(Find("Blade")->GetRotation(), 270, 2);
  // Touches one to four are heard as hits. The sword is drawn back each time, because only a new
  // touch counts.
  for (int hit = 1; hit < 5; ++hit) {
    CarryOn("Toy", onBody);
    CarryOn("Toy", near);
    ASSERT_EQ(Heard("Pinata_Hit"), hit);
  }
  CarryOn("Toy", onBody);
  EXPECT_FALSE(Find("Pinata/Body")->IsActiveSelf());
  CarryOn("Toy", near);
  CarryOn("Toy", onBody);
  // The fifth touch breaks the body without a hit sound, and a touch after that finds nothing, so
  // the count stays at 4 and the blade no longer aims.
  EXPECT_EQ(Heard("Pinata_Hit"), 4);
  EXPECT_NEAR(DeltaAngle(0, Find("Blade")->GetRotation()), 0, 0.01f);

  Release();
  Settle();
  Revisit();
  // After a restore the pinata is whole again, while the broken one remains as an object of its
  // own on the floor.
  EXPECT_TRUE(Find("Pinata/Body")->IsActiveSelf());
  EXPECT_LT(Find("BrokenPinata")->GetPosition().y, kFloorTop + 0.1f);
}

class SkateboardTest : public DragToysTest {
 protected:
  /// A slope from (-3, 0) down to (1, -3).
  void EnterPark(std::string_view ramp = R"({"_dropArea": "/Floor"})") {
    EnterWith("Party/Skateboard",
              fmt::format(R"(, {{"name": "Ramp", "shape": {{"polygon": [[-3, 0.5], [-3, -2], [1, -3], [1, -2.5]]}},
      "components": {{"EdgeCollider": {{"_points": [[-3, 0], [-1, -1.5], [1, -3]]}}, "LevelRamp": {}}}}})",
                          ramp));
  }
  void HoldAt(Vector2 position) {
    // Presses only when no drag is running, so calls in a row move one and the same drag.
    if (!Item("Toy")->IsDragging()) Press("Toy");
    Move(Target::InWorld(position), 0, 10);
    Advance(0.5s);
  }
  // Gives a signed angle, so a downward slope reads as -36.9 and not as 323.1.
  static float GetTilt() { return DeltaAngle(0, Find("Toy")->GetRotation()); }
};

TEST_F(SkateboardTest, ItSticksToARampAndRollsOffItsEnd) {
  EnterPark();
  // Held slightly off the slope, the board snaps to the nearest point on it. The slope falls 3
  // over 4, so from (-3, 0) that point lies 1.25 along, at (-2, -0.75), with a tilt of -36.9
  // degrees.
  HoldAt({-1.88f, -0.59f});
  EXPECT_THAT(Find("Toy")->GetPosition(), IsNear({-2, -0.75f}, 0.02f));
  EXPECT_NEAR(GetTilt(), -36.9f, 0.1f);

  Release();
  Step(10);
  // The deck takes no items while the board rolls and must take them again once the ride is over.
  EXPECT_FALSE(Find<LevelDropArea>("Deck")->IsEnabled());
  EXPECT_EQ(Find("Board")->GetLocalScale().x, -1);
  Settle();
  Advance(0.3s);
  EXPECT_GT(Find("Toy")->GetPosition().x, 0.5f);
  EXPECT_NEAR(GetTilt(), 0, 0.01f);
  EXPECT_THAT(Find("Toy")->GetLocalScale(), IsNear({1, 1}));
  EXPECT_TRUE(Find<LevelDropArea>("Deck")->IsEnabled());
}

TEST_F(SkateboardTest, ARampThatNamesNoLandingLetsItFallOffItsEnd) {
  // Without a landing the board still rolls past the end, then drops to the floor and levels out.
  EnterPark("{}");
  HoldAt({-1.88f, -0.59f});
  Release();
  Settle();
  EXPECT_GT(Find("Toy")->GetPosition().x, 0.5f);
  EXPECT_LT(Find("Toy")->GetPosition().y, kFloorTop + 0.1f);
  EXPECT_NEAR(GetTilt(), 0, 0.01f);
}

TEST_F(SkateboardTest, ItCanBeCaughtWhileRollingAndCarriedAway) {
  EnterPark();
  // Close to the top of the slope, so plenty of it is left when the board is caught three frames
  // later.
  HoldAt({-2.8f, -0.1f});
  Release();
  Step(3);
  HoldAt({-2, -0.75f});
  EXPECT_THAT(Find("Toy")->GetPosition(), IsNear({-2, -0.75f}, 0.02f));
  // Far enough from the slope to come unstuck: the board follows the pointer again and loses its
  // tilt.
  HoldAt({3, 2});
  EXPECT_THAT(Find("Toy")->GetPosition(), IsNear({3, 2}, 0.4f));
  EXPECT_NEAR(GetTilt(), 0, 0.01f);
  Release();
  Settle();
  EXPECT_LT(Find("Toy")->GetPosition().y, kFloorTop + 0.1f);
}

TEST_F(SkateboardTest, AFallEndsTheRideWhereItIs) {
  EnterPark();
  HoldAt({-2.8f, -0.1f});
  Release();
  Find<LevelDragActionSkateboardItemHandler>("Toy")->FallFromRamp();
  Settle();
  // The ride is cut off right after the release, so the board drops almost straight down instead
  // of rolling to the end near x 1.
  EXPECT_NEAR(Find("Toy")->GetPosition().x, -2.8f, 0.3f);
  EXPECT_LT(Find("Toy")->GetPosition().y, kFloorTop + 0.1f);
}

}  // namespace
}  // namespace game
