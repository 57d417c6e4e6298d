#include "engine/render/renderer.h"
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
  EXPECT_FLOAT_EQ(Find<LevelSlideArea>("Slide/Top")->GetProperPositionToDropOnFromPosition({3.2f, 1}, *Item("Block")).y,
                  0.2f - 0.25f * height);
  Drop("Block", {3.2f, 1});
  Advance(1s);
  Settle();
  EXPECT_FALSE(Find("Block")->IsChildOf(*Find("Slide")));
  EXPECT_NEAR(Find("Block")->GetPosition().x, -1, 0.3f);
  EXPECT_LE(Find("Block")->GetPosition().y, kFloorTop + 0.01f);
}

}  // namespace
}  // namespace game
