/*
 * Slides covers over furniture and checks that the items inside are shown at scale 1 or hidden at
 * scale 0. Panel writes the scene text of a slider, and the area beside it names that slider by a
 * relative path such as ../Cover. A tap sends the panel to its other end, Advance lets the slide
 * run, and Scale reads the outcome. The last test does the same in the classroom level instead of
 * a scene built here.
 */
#include "game/content/hiding/level_slider_table_container_area.h"
#include "game/core/camera/game_camera.h"
#include "game/level/areas/level_drop_area.h"
#include "support/level_test.h"

namespace game {
namespace {

class HidingTest : public LevelTest {
 protected:
  static float Scale(std::string_view path) { return Find(path)->GetLocalScale().x; }
  /// A panel over the table's inside, which a tap slides from one end to the other.
  static std::string Panel(std::string_view name, float x, float min, float max) {
    // Doubled braces come out as single ones, and the plain pairs take name, x, min and max in
    // that order. x is where the panel starts: Right starts at 0.5, its shut end, and opens to
    // 1.5.
    return fmt::format(
        R"({{"name": "{}", "position": [{}, 1], "shape": {{"box": [1, 0.8]}}, "sprite": "places/luxury_fixtures/cabinet/panel", "order": 50,
                          "components": {{"PDSceneObject": {{}}, "LevelSlider": {{"_sliderType": "Horizontal",
                            "_minValue": {}, "_maxValue": {}, "_onClickSlideDuration": 0.25}}}}}})",
        name, x, min, max);
  }
};

TEST_F(HidingTest, AStashShowsWhatItHoldsOnlyWhileItsCoverIsOpen) {
  Enter(fmt::format(R"({{"from": "Furniture/Fixed", "position": [0, -2.5], "children": [
      {{"name": "Hole", "from": "Level/Areas/Surface", "position": [0, 0.5], "shape": {{"box": [2, 0.2]}},
        "components": {{"LevelStashArea": {{"replaces": "LevelDropArea", "_cover": "../Cover"}}}},
        "children": [{{"from": "Toys/StarBlock", "position": [0, 0]}}]}},
      {}]}}, {{"from": "Toys/HeartBlock", "position": [4, -4]}})",
                    Panel("Cover", 0, 0, 1.5)));
  EXPECT_EQ(Scale("StarBlock"), 1);  // nothing saved yet: as the scene has it
  Tap("Cover");
  // One frame after the tap the block is already small, though it stood at full size before:
  // opening starts from hidden and grows to 1.
  Step();
  EXPECT_LT(Scale("StarBlock"), 0.5f);
  Advance(0.2s);
  EXPECT_EQ(Scale("StarBlock"), 1);

  Tap("Cover");
  Advance(0.2s);
  EXPECT_EQ(Scale("StarBlock"), 0);
  Drop("HeartBlock", {0, -1.9f});
  ASSERT_EQ(Find("HeartBlock")->GetParent(), Find("Hole"));
  EXPECT_EQ(Scale("HeartBlock"), 1);  // dropped in after the cover moved

  // The cover was left shut, so after the visit both blocks are hidden, even the one that was
  // still shown when it was dropped in.
  Revisit();
  EXPECT_EQ(Scale("StarBlock"), 0);
  EXPECT_EQ(Scale("HeartBlock"), 0);
}

TEST_F(HidingTest, ATableShowsItsInsideOnlyWhileBothPanelsAreOpen) {
  Enter(fmt::format(R"({{"from": "Furniture/Fixed", "position": [0, -2.5], "children": [
      {{"name": "Inside", "from": "Level/Areas/Surface", "position": [0, 0.5], "shape": {{"box": [2, 0.2]}},
        "components": {{"LevelSliderTableContainerArea": {{"replaces": "LevelDropArea", "_leftSlider": "../Left",
          "_rightSlider": "../Right"}}}}, "children": [{{"from": "Toys/StarBlock", "position": [0, 0]}}]}},
      {}, {}]}})",
                    Panel("Left", -0.5f, -1.5f, -0.5f), Panel("Right", 0.5f, 0.5f, 1.5f)));
  EXPECT_EQ(Scale("StarBlock"), 0);  // both panels are shut
  Tap("Left");
  Advance(0.6s);
  EXPECT_EQ(Scale("StarBlock"), 0);
  Tap("Right");
  Advance(0.6s);
  EXPECT_EQ(Scale("StarBlock"), 1);
  Tap("Left");
  Advance(0.6s);
  EXPECT_EQ(Scale("StarBlock"), 0);

  Revisit();
  EXPECT_EQ(Scale("StarBlock"), 0);
  // Right was left open and is still so after the visit, so opening Left alone is enough.
  Tap("Left");
  Advance(0.6s);
  EXPECT_EQ(Scale("StarBlock"), 1);
}

TEST_F(HidingTest, TheClassroomsPuppetShowAppearsWhenBothCurtainsAreOpen) {
  GoTo("Level_Classroom_L11");
  // The camera goes to the theatre before a curtain is tapped, and has to be sent there again
  // after Revisit.
  GameCamera::Current->FocusOnXPosition(Find("PuppetTheatre")->GetPosition().x);
  EXPECT_EQ(Scale("PuppetTheatre/Stage/Bunny"), 0);
  Tap("LeftCurtain");
  Advance(0.6s);
  EXPECT_EQ(Scale("PuppetTheatre/Stage/Bunny"), 0) << "one curtain is still shut";
  Tap("RightCurtain");
  Advance(0.6s);
  EXPECT_EQ(Scale("PuppetTheatre/Stage/Bunny"), 1);
  EXPECT_EQ(Scale("PuppetTheatre/Stage/Teddy"), 1);
  // The open curtains are gathered behind the pillars, clear of the stage.
  const Bounds stage = Find<LevelDropArea>("PuppetTheatre/Stage")->GetWorldBounds();
  // 0.38 is taken as the reach of a gathered curtain from its middle, so this compares its inner
  // edge with the edge of the stage, with 0.05 to spare.
  EXPECT_LE(Find("LeftCurtain")->GetPosition().x + 0.38f, stage.GetMin().x + 0.05f);
  EXPECT_GE(Find("RightCurtain")->GetPosition().x - 0.38f, stage.GetMax().x - 0.05f);

  Revisit();
  GameCamera::Current->FocusOnXPosition(Find("PuppetTheatre")->GetPosition().x);
  EXPECT_EQ(Scale("PuppetTheatre/Stage/Bunny"), 1);
  // Shutting either curtain is enough to hide the puppets, whichever was opened first.
  Tap("RightCurtain");
  Advance(0.6s);
  EXPECT_EQ(Scale("PuppetTheatre/Stage/Bunny"), 0);
}

}  // namespace
}  // namespace game
