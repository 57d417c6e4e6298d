/*
 * Drops toys, boxes, fish and a character into a pond and checks how they sink, bob, get tinted,
 * dry off and come back after a revisit. The scene is built first by EnterPond, then things are
 * moved with simulated fingers, and the outcome is read from the item, its water handler and its
 * material. Watch steps the game itself, so it both passes time and measures. Checks that loop
 * over two visits end a pass with Revisit, so that the second pass sees the restored scene.
 */
#include "../characters/character_test.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/core/camera/game_camera.h"
#include "game/level/water/level_item_water_line.h"
#include "game/level/water/level_water_area.h"
#include "game/level/water/level_water_area_item_handler.h"

namespace {

using namespace game;

/// A pond to the right of the floor, from x = 2 to 9 (or as wide as asked) and up to y = -1, and deep below -4.
class WaterTest : public CharacterTest {
 protected:
  // The text starts with a comma because it continues the object list of EnterWithKim. The centre
  // moves with the width so that the left bank stays at x = 2: width 7 gives centre 5.5 and a span
  // of 2 to 9. Whatever is passed as floating becomes a child of the surface, so its position is
  // relative to the pond's centre; it is inserted as an argument, so its braces are not doubled.
  void EnterPond(std::string_view floating = {}, float width = 7, bool keepsWhileDragged = false) {
    EnterWithKim(fmt::format(R"(,
      {{"name": "Floor", "position": [-8, -3.7], "shape": {{"box": [20, 3]}}}},
      {{"name": "Tray", "from": "Toys/TeaTray", "position": [-4, -2.7]}},
      {{"name": "Pond", "from": "Level/Areas/Water", "position": [{}, -3], "children": [
        {{"name": "Surface", "shape": {{"box": [{}, 4]}}, "children": [{}],
         "components": {{"LevelWaterArea": {{"_deepWaterYPosition": -4, "_keepItemWhileDragging": {}}}}}}}]}})",
                             2 + width / 2, width, floating, keepsWhileDragged));
  }

  static LevelWaterAreaItemHandler& Afloat(std::string_view name) { return *Find<LevelWaterAreaItemHandler>(name); }
  static Material& Look(std::string_view name) { return *Item(name)->GetMyRenderer()->GetMaterial(); }
  static bool IsWet(std::string_view name) { return Look(name).IsKeywordEnabled("IS_IN_WATER"); }

  /// The pond with a cool box dropped in and tapped open.
  void FloatAnOpenCoolBox() {
    EnterPond();
    SpawnItem("Lakeside/CoolBox", {-6, -4.5f});
    Settle();
    Drop("CoolBox", {5, 1});
    Play("tap CoolBox\nwait 1.5");
  }

  /// The range that a coordinate covers in that time.
  Bounds Watch(std::string_view name, int frames) {
    // Starts as a zero-size box at the current position, so the starting point counts too, and a
    // size of 0 at the end means that the object was at the same place after every step.
    Bounds range{Find(name)->GetPosition(), {}};
    for (int i = 0; i < frames; ++i) {
      Step();
      range.Encapsulate(Find(name)->GetPosition());
    }
    return range;
  }
};

TEST_F(WaterTest, AToySinksALittleBobsAndIsTintedBelowTheLineAlsoAfterARelaunch) {
  EnterPond();
  Drop("Block", {5, -3});
  const Bounds bob = Watch("Block", 150);
  EXPECT_NEAR(bob.GetMin().y, -3.1f, 0.02f);
  EXPECT_NEAR(bob.GetMax().y, -3, 0.02f);

  for (int visit = 0; visit < 2; ++visit) {
    const Bounds toy = Item("Block")->GetMyRenderer()->GetBounds();
    EXPECT_TRUE(IsWet("Block"));
    // The tint line lies a quarter of the toy's height above its lower edge. The tolerance is just
    // wider than the 0.1 that the toy bobs.
    EXPECT_NEAR(Look("Block").GetFloat("_WaterYPosition"), toy.GetMin().y + toy.GetSize().y / 4, 0.11f);
    EXPECT_TRUE(Afloat("Block").IsWaterLineVisible());
    const Bounds later = Watch("Block", 170);
    EXPECT_NEAR(later.GetMin().y, bob.GetMin().y, 0.005f);
    EXPECT_NEAR(later.GetSize().y, 0.1f, 0.01f);
    Revisit();
  }
}

TEST_F(WaterTest, ABoxOpenedAfloatStaysAtItsDepthAfterARelaunch) {
  FloatAnOpenCoolBox();
  // Open, it stands taller than it did when it fell in.
  ASSERT_GT(Item("CoolBox")->GetMyRenderer()->GetBounds().extents.y, 0.7f);
  const float depth = Find("CoolBox")->GetPosition().y;

  Revisit();
  EXPECT_NEAR(Find("CoolBox")->GetPosition().y, depth, 0.15f);
}

TEST_F(WaterTest, WhatFallsIntoAFloatingBoxThatClosesMeanwhileLiesHiddenInIt) {
  FloatAnOpenCoolBox();
  Carry("Block", {Find("CoolBox")->GetPosition().x, 4});
  Release(0);
  // Only three steps pass between letting go and the tap, so the box is told to close while the
  // block is still on its way down.
  Step(3);
  Tap("CoolBox");
  Settle();
  EXPECT_TRUE(Find("Block")->IsChildOf(*Find("CoolBox")));
  EXPECT_FALSE(Find("Block")->IsActiveInHierarchy());
  Tap("CoolBox");
  EXPECT_TRUE(Find("Block")->IsActiveInHierarchy());
}

TEST_F(WaterTest, AThingKeptInTheWaterWhileDraggedStaysThereWhenAnotherFingerTakesIt) {
  EnterPond({}, 7, true);
  Drop("Block", {5, -3});
  // Tells the two states apart by parent: a block dragged in this pond hangs under "Pond", while
  // one at rest is under "Pond/Surface". Without a parent the name is empty.
  const auto parent = [] {
    const Ref<SceneObject> parent = Find("Block")->GetParent();
    return parent ? parent->GetName() : "";
  };
  Press("Block", 0);
  Move(Target::InWorld({6, -3}), 0);
  ASSERT_EQ(parent(), "Pond");
  Press("Block", 1);
  Move(Target::InWorld({4, -3}), 1);
  ASSERT_TRUE(Item("Block")->IsDragging());
  EXPECT_EQ(parent(), "Pond");
  Release(1);
  Release(0);
  Settle();
  EXPECT_TRUE(Find("Block")->IsChildOf(*Find("Pond/Surface")));
}

TEST_F(WaterTest, AFallEndsInTheWaterAndAToyDraggedAshoreIsDryAndStill) {
  EnterPond();
  Drop("Block", {5, 2});
  EXPECT_TRUE(Item("Block")->GetCurrentDropArea().Is<LevelWaterArea>());
  EXPECT_LT(Find("Block")->GetPosition().y, -1);

  Carry("Block", {-1.8f, -4});
  EXPECT_FALSE(IsWet("Block"));
  // Inactive objects are searched as well, so a water line that was merely hidden would fail here.
  EXPECT_FALSE(Find("Block")->GetComponentInChildren<LevelItemWaterLine>(Include::Inactive));
  Release(0);
  Settle();
  // The comparison is exact: even a trace of bobbing left over from the water would give a size
  // above 0.
  EXPECT_EQ(Watch("Block", 60).GetSize().y, 0);
  EXPECT_EQ(Find("Block")->GetRotation(), 0);
}

TEST_F(WaterTest, ADraggedToyLeansIntoItsWayAndDriesOnARock) {
  // Relative to the centre at (5.5, -3), the rock stands at (7.5, -3) and covers x from 6.75 to
  // 8.25, which is where the block is carried at the end.
  EnterPond(R"({"name": "Rock", "position": [2, 0], "shape": {"box": [1.5, 2]}})");
  Drop("Block", {3.5f, -3});
  Carry("Block", {3.5f, -3});
  const Vector2 pointer = GameCamera::Current->GetCamera().WorldToScreen(Item("Block")->GetPointerPosition());
  Move(pointer + Vector2(100, 0), 0, 10);
  // DeltaAngle gives a signed difference, so a lean the other way, such as 359 degrees, counts as
  // -1 and fails.
  EXPECT_GT(DeltaAngle(0, Find("Block")->GetRotation()), 0.3f);
  EXPECT_TRUE(IsWet("Block"));
  CarryOn("Block", {7.5f, -3});
  EXPECT_FALSE(IsWet("Block"));
}

TEST_F(WaterTest, WhatLiesOnAFloatingTraySharesItsSurfaceAndLeavesTheWaterWithIt) {
  EnterPond();
  Drop("Tray", {5, -3});
  // The tray has to be afloat first, since the block's target is read from where the tray's
  // surface is now.
  Drop("Block", Find("Tray/Surface")->GetPosition() + Vector2(0.5f, 0));
  ASSERT_EQ(Afloat("Block").GetRootItemHandler(), &Afloat("Tray"));
  EXPECT_EQ(Afloat("Block").GetWaterYPosition(), Afloat("Tray").GetWaterYPosition());
  EXPECT_FALSE(Afloat("Block").IsWaterLineVisible());

  // The tray is already the root above the block, so making the block its parent would close a
  // loop. The call must be refused with an error and leave the block on the tray for the next
  // step.
  Afloat("Tray").SetItemHandlerParent(Afloat("Block"));
  ExpectError("parent can not be a child!");

  // Only the tray is moved; the block has to dry because it is carried along.
  Drop("Tray", {-4, -2.7f});
  EXPECT_FALSE(IsWet("Block"));
}

TEST_F(WaterTest, AFishStaysUnderTheDeepSurfaceAndSwimsWithinTheBanks) {
  // In world terms the fish starts at (8.1, -4.9), below the deep line at -4 and 0.9 from the
  // right bank at x = 9.
  EnterPond(R"({"name": "Fish", "from": "Lakeside/Goldfish", "position": [2.6, -1.9]})");
  EXPECT_TRUE(Afloat("Fish").IsInDeepWater());
  EXPECT_EQ(Look("Fish").GetFloat("_WaterYPosition"), -4);
  EXPECT_FALSE(Afloat("Fish").IsWaterLineVisible());

  const Bounds swim = Watch("Fish", 600);
  EXPECT_GT(swim.GetSize().x, 1);
  // The limit applies to the fish's position, not its outline, and so keeps 0.4 free before the
  // bank.
  EXPECT_LT(swim.GetMax().x, 8.6f);
}

TEST_F(WaterTest, ACharacterFloatsSwimsWhenDraggedAndStandsOnTheShoreAgain) {
  EnterPond();
  Drop("Kim", {4, -4});
  EXPECT_EQ(Playing(), "Floating");
  Revisit();
  EXPECT_EQ(Playing(), "Floating");

  Carry("Kim", {4.3f, -4});
  EXPECT_EQ(Playing(), "Swimming");
  Release(0);
  Settle();
  EXPECT_EQ(Playing(), "Floating");

  Drop("Kim", {-1, -3.5f});
  Advance(2s);
  // The handler is still found on shore; it is its water area that must be empty.
  EXPECT_FALSE(Afloat("Kim").GetWaterArea());
  EXPECT_EQ(Playing(), LevelCharacterAnimator::IDLE_STAND_ANIMATINO_NAME);
}

TEST_F(WaterTest, ACharacterLetGoOverARowingBoatSitsInItWithHerShoesBehindTheHull) {
  EnterPond(R"({"name": "Boat", "from": "Lakeside/RowingBoat", "position": [0, 0.8]})");
  Settle();
  // Held by her middle over the hull, her feet are in the water below it.
  Drop("Kim", Find("Boat")->GetPosition() - Vector2(0, 1.5f));
  Advance(1s);
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(Hands().IsSitting());
    EXPECT_TRUE(Find("Kim")->IsChildOf(*Find("Boat")));
    // Compares the lower edges of both outlines: hers must be the higher one, or her shoes would
    // show beneath the hull.
    EXPECT_GT(Kim().GetMyRenderer()->GetBounds().GetMin().y, Item("Boat")->GetMyRenderer()->GetBounds().GetMin().y);
    Revisit();
  }
}

TEST_F(WaterTest, ACharacterSwimsHeadFirstAndKeepsFacingThatWay) {
  // Wide enough for a swimmer facing either way, and in view to the bank.
  EnterPond({}, 12);
  Drop("Kim", {4, -4});
  Carry("Kim", {5, -4});
  EXPECT_TRUE(Item("Kim")->IsFlipped());
  CarryOn("Kim", {7, -4});
  EXPECT_TRUE(Item("Kim")->IsFlipped());
  CarryOn("Kim", {6.5f, -4});
  EXPECT_FALSE(Item("Kim")->IsFlipped());
  EXPECT_EQ(Playing(), "Swimming");
  // Drawn facing left, it leads with its head, not its feet.
  const Bounds body = Item("Kim")->GetMyRenderer()->GetBounds();
  // Measures how far the body reaches to either side of the finger at x = 6.5. A body from 4.5 to
  // 7.3, for example, reaches 2 to the left and 0.8 to the right, and passes because 2 is more
  // than 1.6.
  EXPECT_GT(6.5f - body.GetMin().x, 2 * (body.GetMax().x - 6.5f));

  Release(0);
  Settle();
  EXPECT_EQ(Playing(), "Floating");
  EXPECT_THAT(Find("Kim")->GetLocalScale(), IsNear({1, 1}));
  // A slow drag does not turn it.
  Carry("Kim", {6.6f, -4});
  EXPECT_FALSE(Item("Kim")->IsFlipped());
}

}  // namespace
