/*
 * Drives drawers, a fridge door and a curtain by taps and checks when each reports its new state,
 * which taps it ignores and what a revisit restores. A test enters a small JSON scene, subscribes
 * to the door or empties the sound log, then alternates Tap with Advance, because the outcome of a
 * tap depends on how far the last movement has got. State is read back through Find after a
 * revisit.
 */
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/behaviours/doors/level_fridge_door.h"
#include "game/behaviours/doors/level_spine_curtain.h"
#include "game/behaviours/doors/level_spine_drawer.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class DrawersTest : public LevelTest {
 protected:
  static Ref<LevelSpineDrawer> Drawer() { return Find<LevelSpineDrawer>("TopDrawer/Front"); }
};

TEST_F(DrawersTest, ADrawerTellsAtOnceAndTakesNoTapWhileItSlides) {
  Enter(R"({"from": "Furniture/Nightstand", "position": [0, -2.55]})");
  std::vector<bool> changes;
  Drawer()->OnDoorChangeStateAction.Add(Drawer(), [&changes](bool isOpen) { changes.push_back(isOpen); });
  // Empties the log, so that the exact list checked below holds only what the taps cause.
  TakeSounds();

  Tap("TopDrawer/Front");
  EXPECT_TRUE(Drawer()->IsOpen());
  EXPECT_TRUE(Find("TopDrawer/Inside")->IsActiveSelf());
  // Comes with no time passed since the opening tap, so the front is still sliding. It is ignored
  // completely: three taps in this block give only two changes and two sounds.
  Tap("TopDrawer/Front");
  EXPECT_TRUE(Drawer()->IsOpen());
  Advance(0.5s);
  EXPECT_EQ(Find<Skeleton>("TopDrawer/Front")->GetCurrent(0)->GetName(), "open");
  Tap("TopDrawer/Front");
  EXPECT_FALSE(Drawer()->IsOpen());
  EXPECT_THAT(changes, ElementsAre(true, false));
  EXPECT_THAT(TakeSounds(), ElementsAre("Door Open", "Door Close"));

  Tap("BottomDrawer/Front");
  Advance(0.5s);
  Revisit();
  EXPECT_TRUE(Find<LevelSpineDrawer>("BottomDrawer/Front")->IsOpen());
  EXPECT_FALSE(Drawer()->IsOpen());
  // A restored drawer goes straight to its resting animation. After a live tap the current one is
  // still "open", as checked above.
  EXPECT_EQ(Find<Skeleton>("BottomDrawer/Front")->GetCurrent(0)->GetName(), "open_idle");
}

TEST_F(DrawersTest, ADrawerWithoutItsAnimationStaysShutAndKeepsListening) {
  Enter(R"({"from": "Furniture/Nightstand", "position": [0, -2.55], "children": [
            {"name": "TopDrawer", "children": [{"name": "Front", "components": {"SkeletonRenderer": {"_rig": "Windmill", "_initialAnimation": "idle"}}}]}]})");
  Tap("TopDrawer/Front");
  EXPECT_EQ(ExpectError("Front: Animation is null for animationName[open]"), 1);
  EXPECT_FALSE(Drawer()->IsOpen());
  EXPECT_FALSE(Find("TopDrawer/Inside")->IsActiveSelf());
  // The same error a second time shows that the failed opening did not leave the drawer ignoring
  // taps, as a slide in progress would.
  Tap("TopDrawer/Front");
  EXPECT_EQ(ExpectError("Front: Animation is null for animationName[open]"), 1);
}

TEST_F(DrawersTest, WhatLiesOnAClosedFrontFallsWheneverTheDrawerMoves) {
  Enter(R"({"from": "Furniture/Nightstand", "position": [0, -2.55], "children": [
            {"name": "TopDrawer", "children": [{"name": "Front", "children": [
              {"name": "Closed", "components": {"LevelDropArea": {}}, "children": [
                {"from": "Toys/StarBlock", "position": [0, 0]}]}]}]}]},
           {"from": "Toys/HeartBlock", "position": [3, -4]})");
  // Clicks the drawer directly, so the result does not depend on whether a tap at that spot would
  // hit the block lying there.
  Drawer()->OnPointerClick(PointerEvent{});
  Settle();
  EXPECT_NE(Find("StarBlock")->GetParent(), Find("TopDrawer/Front/Closed"));
}

TEST_F(DrawersTest, AFridgeBreathesColdOnlyAsItOpens) {
  Enter(R"({"from": "Kitchen/Fridge", "position": [0, -2.5]})");
  const auto chill = Find<ParticleSystem>("Chill");
  Tap("Door");
  EXPECT_TRUE(chill->IsPlaying());
  Advance(2s);
  // The puff from opening must be over by now, or the check after the closing tap could not tell
  // an old puff from a new one.
  ASSERT_FALSE(chill->IsPlaying());
  Tap("Door");
  EXPECT_FALSE(chill->IsPlaying());
  Advance(1s);
  EXPECT_FALSE(Find<LevelFridgeDoor>("Door")->IsOpen());
}

TEST_F(DrawersTest, ACurtainIsASkeletalDoor) {
  Enter(R"({"from": "Luxury/Wardrobe", "position": [0, -2.5], "children": [
            {"name": "Door", "components": {"LevelSpineCurtain": {"replaces": "LevelSpineDoor"}}}]})");
  std::vector<bool> changes;
  const auto curtain = Find<LevelSpineCurtain>("Door");
  curtain->OnDoorChangeStateAction.Add(curtain, [&changes](bool isOpen) { changes.push_back(isOpen); });
  Tap("Door");
  Advance(1s);
  Tap("Door");
  // A curtain reports closing only when the movement is done: right after the tap the list still
  // holds just the opening, and a second later the false follows.
  EXPECT_THAT(changes, ElementsAre(true));
  Advance(1s);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

}  // namespace
}  // namespace game
