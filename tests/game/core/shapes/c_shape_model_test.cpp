/*
 * Checks the geometry of CShapeModel against numbers worked out by hand: points inside, contact
 * between two shapes, rays, closest points and horizontal bounds. Several tests run a table of
 * cases through one loop, where a row's text names the case that failed. Many expected points lie
 * just inside or just outside an outline, so a small error in radius, scale, turn or offset
 * already shows.
 */
#include "game/core/shapes/c_shape_model.h"

#include "game/core/shapes/game_shape_base.h"
#include "support/app_test.h"

namespace game {
namespace {

using CShapeModelTest = AppTest;

// Takes the model by value, so shared constants such as kBox keep their own pose when a case moves
// them.
CShapeModel Placed(CShapeModel model, Vector2 position, Vector2 scale = {1, 1}, float degrees = 0) {
  model.SetWorldPose(position, scale, degrees);
  return model;
}

// Keeps the paths in the order given, because a clockwise path cuts only into those before it.
CShapeModel Polygon(CShapeModel::Paths paths) {
  CShapeModel model;
  model.type = CShapeModel::Type::CustomPolygon;
  model.SetCustomPolygon(std::move(paths));
  model.Init();
  return model;
}

const CShapeModel kBox = CShapeModel::MakeBox({2, 2});
const CShapeModel kCircle = CShapeModel::MakeCircle(1);
/// Upright, and 4 high with its caps.
const CShapeModel kCapsule = CShapeModel::MakeCapsule(1, 2);

TEST_F(CShapeModelTest, APointIsInsideTheShapeAsItLiesInTheWorld) {
  const struct {
    const char* what;
    CShapeModel shape;
    Vector2 inside, outside;
  } cases[] = {
      {"a circle without its rim", kCircle, {0.99f, 0}, {1, 0}},
      {"a capsule's cap", kCapsule, {0, 1.9f}, {0.9f, 1.9f}},
      {"a capsule of no length", CShapeModel::MakeCapsule(1, 0), {0.9f, 0}, {0, 1.1f}},
      {"a box scaled, then turned, then moved", Placed(kBox, {10, 0}, {3, 1}, 90), {10, 2.9f}, {11.1f, 0}},
      {"a box turned about its offset", CShapeModel::MakeBox({4, 1}, {5, 0}, 90), {5, 1.9f}, {6, 0}},
      {"a mirrored circle", Placed(CShapeModel::MakeCircle(1, {3, 2}), {}, {-2, 2}), {-6, 5.9f}, {-6, -4}},
  };
  // In the turned box, half sizes of 1 by 1 are scaled to 3 by 1 and then turned to 1 by 3 around
  // (10, 0), so (10, 2.9) is inside and (11.1, 0) is not. The mirrored circle's offset (3, 2)
  // becomes (-6, 4) with radius 2, so it reaches up to y 6.
  for (const auto& each : cases) {
    EXPECT_TRUE(each.shape.IsPointInsideShape(each.inside)) << each.what;
    EXPECT_FALSE(each.shape.IsPointInsideShape(each.outside)) << each.what;
  }
}

TEST_F(CShapeModelTest, AClockwisePathCutsAHoleIntoThoseBeforeIt) {
  const CShapeModel::Path outer{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
  const CShapeModel::Path hole{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  EXPECT_FALSE(Polygon({outer, hole}).IsPointInsideShape({0, 0}));
  EXPECT_TRUE(Polygon({outer, hole}).IsPointInsideShape({1.5f, 0}));
  // Placed first, the clockwise path has nothing to cut into, so the centre stays filled.
  EXPECT_TRUE(Polygon({hole, outer}).IsPointInsideShape({0, 0}));
  EXPECT_TRUE(Polygon({hole}).IsPointInsideShape({0, 0}));
}

TEST_F(CShapeModelTest, EveryPairOfKindsTouchesFromEitherSide) {
  // Long and thin, so that two such shapes can cross with no corner of either inside the other;
  // comparing corners alone would miss the contact.
  const CShapeModel plank = CShapeModel::MakeBox({10, 0.2f});
  const CShapeModel rod = CShapeModel::MakeCapsule(0.1f, 10);
  const struct {
    const char* what;
    CShapeModel still, moved;
    Vector2 touching, apart;
  } cases[] = {
      {"boxes that share an edge", kBox, kBox, {2, 0}, {2.01f, 0}},
      {"a box within a box", kBox, CShapeModel::MakeBox({0.1f, 0.1f}), {0, 0}, {1.1f, 0}},
      {"crossed planks", plank, CShapeModel::MakeBox({0.2f, 10}), {0, 0}, {0, 5.2f}},
      {"a circle at a box's corner", kBox, kCircle, {1.7f, 1.7f}, {1.75f, 1.75f}},
      {"a circle within a box", kBox, CShapeModel::MakeCircle(0.1f), {0, 0}, {1.2f, 0}},
      {"a rod through a plank", plank, rod, {0, 0}, {0, 5.3f}},
      {"circles", kCircle, kCircle, {1.99f, 0}, {2, 0}},
      {"a circle and a mirrored one", kCircle, Placed(kCircle, {}, {-1, 1}), {1.9f, 0}, {2.1f, 0}},
      {"a circle at a capsule's end", kCapsule, kCircle, {0, 2.9f}, {0, 3.1f}},
      {"crossed rods", rod, CShapeModel::MakeCapsule(0.1f, 10, {}, 90), {0, 0}, {5.3f, 0}},
  };
  for (const auto& each : cases) {
    for (const bool touches : {true, false}) {
      // Setting the pose replaces the scale too, so the old one is passed on; the default would
      // undo the mirrored circle.
      const CShapeModel moved = Placed(each.moved, touches ? each.touching : each.apart, each.moved.worldScale);
      EXPECT_EQ(each.still.IsTouching(moved), touches) << each.what;
      EXPECT_EQ(moved.IsTouching(each.still), touches) << each.what;
    }
  }
}

TEST_F(CShapeModelTest, ARayMeetsTheNearSideWithANormalAgainstIt) {
  const struct {
    const char* what;
    CShapeModel shape;
    Vector2 start, end, point, normal;
  } cases[] = {
      {"a box from above", kBox, {0.5f, 5}, {0.5f, -5}, {0.5f, 1}, {0, 1}},
      {"a box from the right", kBox, {5, 0}, {-5, 0}, {1, 0}, {1, 0}},
      {"a circle", kCircle, {0.6f, 5}, {0.6f, -5}, {0.6f, 0.8f}, {0.6f, 0.8f}},
      {"a ray that ends in a circle", kCircle, {0, 5}, {0, 0.5f}, {0, 1}, {0, 1}},
      {"a capsule's side", kCapsule, {-5, 0.5f}, {5, 0.5f}, {-1, 0.5f}, {-1, 0}},
      {"a capsule's cap", kCapsule, {0, 5}, {0, -5}, {0, 2}, {0, 1}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const auto hit = each.shape.Raycast(each.start, each.end);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(each.point));
    EXPECT_THAT(hit->normal, IsNear(each.normal));
    // Ends at nine tenths of the way to the hit, so it has to miss.
    EXPECT_FALSE(each.shape.Raycast(each.start, Lerp(each.start, each.point, 0.9f)));
    // A ray that starts inside hits nothing unless the third argument is true, and then its start
    // is the hit.
    EXPECT_FALSE(each.shape.Raycast({0.1f, 0}, each.start));
    EXPECT_THAT(each.shape.Raycast({0.1f, 0}, each.start, true).value().point, IsNear({0.1f, 0}));
  }
  // The line x = 1 only grazes a circle of radius 1.
  EXPECT_FALSE(kCircle.Raycast({1, 5}, {1, -5})) << "grazing";
}

TEST_F(CShapeModelTest, TheClosestPointOfAPolygonIsOnItsOutline) {
  EXPECT_THAT(kBox.GetClosesetPoint({0.8f, 0.1f}), IsNear({1, 0.1f}));
  EXPECT_THAT(kBox.GetClosesetPoint({5, 5}), IsNear({1, 1}));
  // Unlike the box above, a circle gives a point within it back unchanged.
  EXPECT_THAT(kCircle.GetClosesetPoint({0.2f, 0}), IsNear({0.2f, 0}));
  EXPECT_THAT(kCircle.GetClosesetPoint({3, 4}), IsNear({0.6f, 0.8f}));
  EXPECT_THAT(kCapsule.GetClosesetPoint({4, 0.5f}), IsNear({1, 0.5f}));
}

TEST_F(CShapeModelTest, AModelWithoutAnOutlineLogsAndMisses) {
  const CShapeModel empty;
  EXPECT_FALSE(empty.IsPointInsideShape({}));
  EXPECT_FALSE(kBox.IsTouching(empty));
  EXPECT_FALSE(empty.Raycast({-1, 0}, {1, 0}));
  // Each of the three queries logs once.
  EXPECT_EQ(ExpectError("_points is null!"), 3);
}

TEST_F(CShapeModelTest, WorldXBoundsAreScaledOnlyWhenRotated) {
  GameShapeNoTransform shape(Placed(CShapeModel::MakeBox({2, 6}, {1, 0}), {10, 0}, {2, 2}));
  // Not rotated: 10 + 1 for the offset, and half the width, 1, to either side, with the scale of 2
  // left out.
  EXPECT_EQ(shape.GetWorldXBounds(), Bounds1D::FromMinMax(10, 12));
  shape.GetCShapeModel().SetWorldPose({10, 0}, {2, 2}, 90);
  // Turned by 90 degrees, the height of 6 lies along x and is scaled to 12, and the offset points
  // upwards, so the range is 10 - 6 to 10 + 6.
  EXPECT_NEAR(shape.GetWorldXBounds().min, 4, 1e-3f);
  EXPECT_NEAR(shape.GetWorldXBounds().max, 16, 1e-3f);

  const Bounds1D lying(CShapeModel::MakeCapsule(1, 4, {1, 0}, 90));
  // Half the length 4 plus the radius 1 is 3, to either side of the offset 1.
  EXPECT_NEAR(lying.min, -2, 1e-3f);
  EXPECT_NEAR(lying.max, 4, 1e-3f);
  EXPECT_FALSE(Bounds1D(0, 2).Contains(1));
  EXPECT_TRUE(Bounds1D(0, 2).Intersects({2, 2}));
}

}  // namespace
}  // namespace game
