/*
 * Drops things onto a slide and a trampoline described in JSON and checks where they come to rest
 * or how high they go. Each fixture enters its room in SetUp, with the star block parked at (-4,
 * -4), clear of the ride. The rides move things over time, not at the drop itself, so a test lets
 * time run before it looks at the result.
 */
#include "engine/render/renderer.h"
#include "game/content/rides/level_bounce_area.h"
#include "game/content/rides/level_slide_area.h"
#include "game/level/items/level_item.h"
#include "support/level_test.h"

namespace game {
namespace {

/// A slide whose top is at (3, 0), whose slope ends at (0, -1) and which lets go at (-1, -1), over the floor.
class SlideTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Top's box is 0.4 high around y 0, so its upper edge lies at 0.2, the number that the landing
    // check starts from.
    Enter(R"({"name": "Slide", "from": "Furniture/Fixed", "position": [0, 0], "children": [
        {"name": "Top", "position": [3, 0], "shape": {"box": [1.2, 0.4]},
         "components": {"PDSceneObject": {}, "LevelSlideArea": {"_slopeEndPoint": "../SlopeEnd", "_dropPoint": "../DropOff"}}},
        {"name": "SlopeEnd", "position": [0, -1]}, {"name": "DropOff", "position": [-1, -1]}]},
      {"name": "Block", "from": "Toys/StarBlock", "position": [-4, -4]})");
  }
};

TEST_F(SlideTest, WhatLandsAtTheTopRidesDownAndFallsOffTheEnd) {
  // It lands a quarter of its height below the top edge.
  const float height = Item("Block")->GetMyRenderer()->GetBounds().GetSize().y;
  // For a block 0.8 high the expected landing is 0.2 - 0.25 * 0.8 = 0.
  EXPECT_FLOAT_EQ(Find<LevelSlideArea>("Slide/Top")->GetProperPositionToDropOnFromPosition({3.2f, 1}, *Item("Block")).y,
                  0.2f - 0.25f * height);
  Drop("Block", {3.2f, 1});
  Advance(1s);
  Settle();
  EXPECT_FALSE(Find("Block")->IsChildOf(*Find("Slide")));
  EXPECT_NEAR(Find("Block")->GetPosition().x, -1, 0.3f);
  EXPECT_LE(Find("Block")->GetPosition().y, kFloorTop + 0.01f);
}

// The trampoline

class TrampolineTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"name": "Trampoline", "from": "Treetop/Trampoline", "position": [2, -3.5]},
        {"name": "Block", "from": "Toys/StarBlock", "position": [-4, -4]})");
  }
  static float Height() { return Find("Block")->GetLocalPosition().y; }
  /// The highest and lowest that the block goes over a while.
  std::pair<float, float> Watch(Duration time) {
    float highest = Height();
    float lowest = Height();
    // The condition doubles as the sampler, taking a reading whenever AdvanceUntil asks it. The
    // limit is a second longer than the watch, so it is the condition that ends the wait.
    AdvanceUntil(
        [&, end = Time::GetTime() + std::chrono::duration<float>(time).count()] {
          highest = std::max(highest, Height());
          lowest = std::min(lowest, Height());
          return Time::GetTime() >= end;
        },
        time + 1s);
    return {highest, lowest};
  }
};

TEST_F(TrampolineTest, AThingLetGoOnItBouncesOnAndOnUntilItIsPickedUp) {
  Drop("Block", Find("Trampoline/Mat")->GetPosition());
  ASSERT_TRUE(Find("Block")->IsChildOf(*Find("Trampoline/Mat")));
  const auto [highest, lowest] = Watch(2s);
  // Heights are local, so these numbers hold only while the block hangs under the mat, hence the
  // assertion first.
  EXPECT_NEAR(highest, Find("Trampoline/Mat")->GetLocalPosition().y + LevelBounceArea::kBounceHeight, 0.05f);
  EXPECT_NEAR(lowest, 0, 0.05f);
  Carry("Block", {-4, -3});
  const float held = Item("Block")->GetObject().GetPosition().y;
  Advance(0.5s);
  EXPECT_NEAR(Item("Block")->GetObject().GetPosition().y, held, 1e-3f);
  Release();
}

TEST_F(TrampolineTest, CharactersJumpEachInTheNextOfFiveWays) {
  LevelBounceArea& mat = *Find<LevelBounceArea>("Trampoline/Mat");
  std::vector<int> jumps;
  for (int landing = 0; landing < 6; ++landing) {
    // A new character lands each time, so the run of numbers belongs to the mat: the sixth landing
    // starts again at 1.
    mat.OnItemEndDrop(SpawnItem("Level/LevelCharacter", {-4, -4}));
    jumps.push_back(mat.GetCharacterJumpAnimationNumber());
  }
  EXPECT_THAT(jumps, testing::ElementsAre(1, 2, 3, 4, 5, 1));
}

}  // namespace
}  // namespace game
