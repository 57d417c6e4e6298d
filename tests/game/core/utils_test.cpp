/*
 * Tests small helpers that have little in common: paths for logs, skin names, colours, the vanish
 * effect, jumps, timers, edge scrolling and touch points. Helpers that report a failure are
 * checked by their result and by the logged error, and those that run over time are moved on with
 * Step or Advance.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/avatars/category_type.h"
#include "game/core/camera/game_camera.h"
#include "game/core/shapes/c_shape_model.h"
#include "game/core/utils/color_utils.h"
#include "game/core/utils/edge_scrolling.h"
#include "game/core/utils/game_tweens.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/objects.h"
#include "game/core/utils/shape_points.h"
#include "game/core/utils/skin_names.h"
#include "game/core/utils/time_damper.h"
#include "game/core/utils/vanish_effect.h"
#include "support/app_test.h"

namespace game {
namespace {

using GameUtilsTest = AppTest;

TEST_F(GameUtilsTest, LogsNameTheObjectsPlace) {
  Spawn(R"({"name": "Room", "children": [{"name": "Shelf", "children": [{"name": "Lamp"}]}]})");
  // The path starts below the given root; with no root, as in the error below, it starts at Room
  // itself.
  EXPECT_EQ(WenzoUtils::CreateHierarchyLog(*Find("Lamp"), Find("Room")), "Shelf/Lamp");
  // Index 2 is one past the end of two elements.
  EXPECT_FALSE(WenzoUtils::IsValidIndex(std::vector{1, 2}, 2, Find("Lamp")));
  ExpectError("Room/Shelf/Lamp: OutOfRange index[2] Count[2]");
}

TEST_F(GameUtilsTest, ASkinsNameTellsItsCategory) {
  for (const char* name : {"Hair/Hair_03_Color2", "hair/x", "Hair_03", "Hair_03_Color/2"}) {
    EXPECT_EQ(WenzoUtils::TryGetCategoryTypeFromSkinName(name, true, true), CategoryType::Hair) << name;
  }
  // Each way to fail has its own message: no name, a name without the pattern, and a pattern whose
  // category is unknown.
  for (const auto& [name, error] :
       {std::pair{"", "null or empty"}, {"Hair", "Pattern not found!"}, {"Odd_Back_03", "categoryString[Odd_Back]"}}) {
    EXPECT_FALSE(WenzoUtils::TryGetCategoryTypeFromSkinName(name, true, true));
    ExpectError(error);
  }
  // The name that gives Hair above gives nothing when the second argument is false.
  EXPECT_FALSE(WenzoUtils::TryGetCategoryTypeFromSkinName("Hair_03", false));
}

TEST_F(GameUtilsTest, AnUnreadableColourFailsEveryTime) {
  EXPECT_EQ(ColorUtils::TryGetColorFromHex("#ff0000"), Color(1, 0, 0));
  EXPECT_FALSE(ColorUtils::TryGetColorFromHex("#nope"));
  EXPECT_FALSE(ColorUtils::TryGetColorFromHex("#nope"));
  // Both calls fail, but the same text is logged once.
  EXPECT_EQ(ExpectError("Failed to parse colorHex[#nope]"), 1);
}

TEST_F(GameUtilsTest, TheVanishBurstKeepsTheShapeOfWhatIsGoneAndThenGoesToo) {
  SceneObject& item = Spawn(R"({"sprite": "sky/lantern", "position": [5, 1], "scale": 2, "order": 7})");
  // Read now, since the item is gone by the time the particles are compared with it.
  const Bounds bounds = item.GetComponent<Renderer>()->GetBounds();
  WenzoUtils::PlayVanishEffect(*item.GetComponent<Renderer>(), {.numberOfParticles = 80, .isSourceDestroyed = true});
  WenzoUtils::DestroyGeneric(item);
  Step(2);

  const Ref<ParticleSystem> burst = Find<ParticleSystem>("VanishParticleSystem");
  const Ref<SceneObject> copy = Find("clonedLevelItem");
  // One above the item's own order of 7.
  EXPECT_EQ(burst->GetSortingOrder(), 8);
  ASSERT_EQ(burst->GetParticles().size(), 80u);
  // Starts as a point in the middle and grows to hold each particle, so its size shows how far the
  // burst is spread.
  Bounds spread{bounds.center, {}};
  for (const auto& particle : burst->GetParticles()) spread.Encapsulate(particle.position);
  EXPECT_THAT(spread.extents, IsNear(bounds.extents, 1));
  Advance(0.7s);
  EXPECT_FALSE(burst || copy);
}

TEST_F(GameUtilsTest, AJumpOnTheSpotRisesByItsMinimumDistance) {
  SceneObject& ball = Spawn(R"({"position": [1, 1]})");
  GameTweens::JumpTo(ball, {1, 1}, 1, 2.0f);
  Advance(0.5s);
  // Start and end are the same, so the distance alone would give no height. Halfway through, the
  // ball is 1.5 above its start.
  EXPECT_THAT(ball.GetPosition(), IsNear({1, 2.5f}, 0.02f));
  Advance(0.6s);
  EXPECT_THAT(ball.GetPosition(), IsNear({1, 1}));
}

TEST_F(GameUtilsTest, TimersAndCoolDownsRunOut) {
  const Ref<SceneObject> crumb = Spawn(R"({"components": {"DestroyTimer": {"_duration": 1}}})");
  EXPECT_FALSE(TimeDamper::TryDamp("hint"));
  TimeDamper::Set("hint", 1);
  Advance(0.9s);
  // At 0.9 of 1 second both still run; at 1.1 both are over.
  EXPECT_TRUE(crumb && TimeDamper::TryDamp("hint"));
  Advance(0.2s);
  EXPECT_FALSE(crumb || TimeDamper::TryDamp("hint"));
}

TEST_F(GameUtilsTest, TheViewScrollsOnlyWhileThePointerPushesAnEdge) {
  Spawn(R"({"from": "Core/GameCamera"})");
  GameCamera::Current->SetBounds(Bounds{{}, {50, 5}});
  Step();
  // The columns are the pointer's place as a share of the screen's width, its travel, and the
  // camera's resulting x. Resting at an edge, or moving away from it, scrolls nothing.
  for (const auto& [share, travel, expected] : {std::array{0.05f, 1.0f, 0.0f},
                                                {0.05f, -1.0f, -0.25f},
                                                {0.5f, 1.0f, 0.0f},
                                                {0.95f, 0.0f, 0.0f},
                                                {0.95f, 1.0f, 0.25f}}) {
    // Back to the middle, or the cases would add up.
    GameCamera::Current->SetPosition({});
    WenzoUtils::MoveCameraIfPointerOnScreenEdge(share * static_cast<float>(Screen::GetWidth()), travel, 0);
    EXPECT_NEAR(GameCamera::Current->GetPosition().x, expected, 1e-4f) << share << " " << travel;
  }
}

TEST_F(GameUtilsTest, AShapeThinnerThanAStepStillGetsTouchPointsInside) {
  CShapeModel wire = CShapeModel::MakeBox({2, 0.02f});
  wire.SetWorldPose({3, 4}, {2, 2}, 30);
  const std::vector<Vector2> points = WenzoUtils::CreateLocalPointsForTouchTest(wire);
  ASSERT_EQ(points.size(), 4u + 11u);
  // The points are in the model's own space, so x stays below the half width of 1 whatever the
  // scale, turn and position.
  EXPECT_THAT(points.back(), IsNear({0.981f, 0}));
}

}  // namespace
}  // namespace game
