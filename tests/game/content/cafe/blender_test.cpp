/*
 * Runs a jar blender through opening, filling, blending and pouring, and a smoothie blender
 * through on and off. What a tap on the jar blender does depends on its state: it opens an empty
 * shut jar, shuts an open one, which also blends any fruit inside, and pours from a full one. The
 * drop area of the jar is enabled only while the lid is open, so the tests use it to tell whether
 * food can go in.
 */
#include "engine/skeleton/skeleton_renderer.h"
#include "game/behaviours/drinks/level_drink_dispenser_liquid.h"
#include "game/content/cafe/level_blender.h"
#include "game/content/cafe/level_blender_food_drop_area.h"
#include "game/content/cafe/level_spine_blender.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;

// A world position that fits a blender entered at (0, -2.6); move one and the other has to follow.
constexpr Vector2 kJar{0, -1.5f};

class BlenderTest : public testing_support::LevelTest {
 protected:
  static Ref<LevelSpineBlender> Blender() { return Find<LevelSpineBlender>("Blender"); }
  static Ref<SkeletonRenderer> Skeleton() { return Find<SkeletonRenderer>("Blender"); }
  static Ref<LevelBlenderFoodDropArea> Jar() { return Find<LevelBlenderFoodDropArea>("Blender/Jar"); }

  void EnterKitchen() {
    Enter(R"({"name": "Blender", "from": "Cafe/Blender", "position": [0, -2.6]},
             {"name": "Red", "from": "Food/Strawberry", "position": [-4, -3.5], "components": {"LevelEffectColorHandler": {"_color": "#ff0000"}}},
             {"name": "Blue", "from": "Food/Grapes", "position": [-6, -3.5], "components": {"LevelEffectColorHandler": {"_color": "#0000ff"}}},
             {"name": "Bread", "from": "Food/Bread", "position": [4, -3.5]})");
  }
  // Half a second is enough for the lid to finish moving, while 0.1 s leaves it on its way.
  void TapAndWait(float seconds) {
    Tap("Blender");
    Advance(std::chrono::duration<float>(seconds));
  }
};

TEST_F(BlenderTest, FruitClosedInTheJarBlendsIntoAJuiceOfTheirMeanColourThatOutlastsARelaunch) {
  EnterKitchen();
  EXPECT_TRUE(Blender()->IsClosed());
  EXPECT_FALSE(Jar()->IsEnabled());
  TapAndWait(0.5f);
  EXPECT_FALSE(Blender()->IsClosed());
  EXPECT_TRUE(Jar()->IsEnabled());

  Drop("Red", kJar);
  Drop("Blue", kJar);
  ASSERT_EQ(Jar()->GetImmediateChildrenItems().size(), 2U);
  TapAndWait(0.5f);
  EXPECT_TRUE(Blender()->IsFull());
  // Red (1, 0, 0) and blue (0, 0, 1) average to (0.5, 0, 0.5). The colour is known as soon as the
  // blending starts, while the fruit leaves the jar later.
  EXPECT_EQ(Blender()->GetCurrentColor(), Color(0.5f, 0, 0.5f, 1));
  EXPECT_TRUE(Skeleton()->IsPlaying(0, "Blending"));
  Advance(1.3s);
  EXPECT_TRUE(Jar()->GetImmediateChildrenItems().empty());

  Advance(1s);
  Revisit();
  EXPECT_TRUE(Blender()->IsFull());
  EXPECT_TRUE(Blender()->IsClosed());
  // The relaunched blender goes straight to the idle of a full jar and doesn't blend again.
  EXPECT_TRUE(Skeleton()->IsPlaying(0, "Idle_Closed_Full"));
  EXPECT_EQ(Blender()->GetCurrentColor(), Color(0.5f, 0, 0.5f, 1));

  // Drops the sounds heard so far, so that the next check sees only those of the pouring tap.
  TakeSounds();
  Tap("Blender");
  EXPECT_THAT(TakeSounds(), Contains("Blender_Z1B3L1_Pouring"));
  const Ref<LevelDrinkDispenserLiquid> liquid = Find<LevelDrinkDispenserLiquid>("Blender/Liquid");
  EXPECT_TRUE(liquid->IsEnabled());
  EXPECT_EQ(liquid->GetColor(), Color(0.5f, 0, 0.5f, 1));
  Advance(1.8s);
  EXPECT_FALSE(liquid->IsEnabled());
  EXPECT_FALSE(Blender()->IsFull());
  // Still shut: the next tap opens it.
  EXPECT_FALSE(Jar()->IsEnabled());
  TapAndWait(0.5f);
  EXPECT_TRUE(Jar()->IsEnabled());
}

TEST_F(BlenderTest, ALidClosedOverNothingBlendsNothingAndTapsWaitForTheLid) {
  EnterKitchen();
  TapAndWait(0.5f);
  TapAndWait(0.1f);
  // The lid is still moving.
  Tap("Blender");
  Advance(0.5s);
  // Had the third tap counted, the lid would be open again here.
  EXPECT_TRUE(Blender()->IsClosed());
  EXPECT_FALSE(Blender()->IsFull());
  EXPECT_FALSE(Jar()->IsEnabled());
  TapAndWait(0.5f);
  EXPECT_FALSE(Blender()->IsClosed());
}

TEST_F(BlenderTest, TheLidGoesBehindFruitUntilTheLastHasFallenIn) {
  EnterKitchen();
  TapAndWait(0.5f);
  const Ref<Sortable> lid = Find<Sortable>("Blender/Lid");
  Carry("Red", kJar, 0);
  // Held by a second pointer and 3 units higher, so that it is still falling when the red one has
  // landed.
  Carry("Blue", kJar + Vector2(0.2f, 3), 1);
  Release(0);
  Release(1);
  Step(1);
  EXPECT_EQ(lid->GetSortingOrder(), 2);
  AdvanceUntil([] { return !Item("Red")->IsMoving(); });
  // Without this the next check could pass for the wrong reason, with both fruits already at rest.
  ASSERT_TRUE(Item("Blue")->IsMoving());
  EXPECT_EQ(lid->GetSortingOrder(), 2);
  Settle();
  EXPECT_EQ(lid->GetSortingOrder(), 4);
}

TEST_F(BlenderTest, TheJarTakesOnlyFood) {
  Enter(
      R"({"name": "Blender", "from": "Cafe/Blender", "position": [0, -2.6]}, {"name": "Car", "from": "Toys/Car", "position": [4, -3.5]})");
  TapAndWait(0.5f);
  Drop("Car", kJar);
  EXPECT_TRUE(Jar()->GetImmediateChildrenItems().empty());
}

// An empty list has no count to divide by, so it needs a result of its own.
TEST_F(BlenderTest, TheMeanOfNoColoursIsWhite) { EXPECT_EQ(LevelSpineBlender::GetLiquidColor({}), Color::White()); }

TEST_F(BlenderTest, ASmoothieBlenderLeftRunningRunsOnAfterARelaunch) {
  Enter(R"({"name": "Smoothie", "from": "Cafe/SmoothieBlender", "position": [0, -3.5]})");
  TakeSounds();
  Tap("Smoothie");
  EXPECT_THAT(TakeSounds(), Contains("Blender On"));
  // Stopped while it starts, it is saved as off.
  Tap("Smoothie");
  EXPECT_THAT(TakeSounds(), Contains("Blender Off"));
  // As long as the later run needs to reach its loop, so a loop left pending by the quick stop
  // would be heard.
  Advance(2s);
  EXPECT_THAT(TakeSounds(), Not(Contains("Blender Loop")));

  Tap("Smoothie");
  Advance(2s);
  EXPECT_THAT(TakeSounds(), Contains("Blender Loop"));
  Revisit();
  EXPECT_TRUE(Find<LevelBlender>("Smoothie")->IsOn());
  // The loop is heard with no further wait, so the restored blender skips its start.
  EXPECT_THAT(TakeSounds(), Contains("Blender Loop"));
  Tap("Smoothie");
  EXPECT_FALSE(Find<LevelBlender>("Smoothie")->IsOn());
  Revisit();
  EXPECT_FALSE(Find<LevelBlender>("Smoothie")->IsOn());
}

}  // namespace
}  // namespace game
