/*
 * Checks how a child's place, scale and rotation follow from its parent's: when it changes
 * parents, when the parent's scale is zero, and when the parent moves.
 */
#include "support/app_test.h"

namespace {

using TransformTest = AppTest;

TEST_F(TransformTest, ReparentingKeepsWhereEveryPointIsDrawn) {
  for (const char* parentJson : {R"({"position": [3, 1], "scale": [-2, 2], "rotation": 30})",
                                 R"({"scale": [1, -1], "rotation": 200})", R"({"rotation": [20, 180, 45]})"}) {
    SceneObject& parent = Spawn(parentJson);
    SceneObject& child = Spawn(R"({"position": [1, 2], "scale": [-1.5, 1], "rotation": -10})");
    const Vector2 corner = child.TransformPoint({1, 1});

    child.SetParent(parent);
    EXPECT_THAT(child.TransformPoint({1, 1}), IsNear(corner)) << parentJson;
    EXPECT_THAT(child.InverseTransformPoint(corner), IsNear({1, 1}));
    // The rotation of -10 is reported as 350, under a mirrored parent too.
    EXPECT_NEAR(child.GetRotation(), 350, 1e-2);

    child.SetParent(nullptr);
    EXPECT_THAT(child.GetLocalScale(), IsNear({-1.5f, 1}));
    EXPECT_THAT(child.GetPosition(), IsNear({1, 2}));
  }
}

TEST_F(TransformTest, AParentScaledToNothingMakesNoNaN) {
  SceneObject& parent = Spawn(R"({"position": [3, 1], "scale": [0, 2]})");
  SceneObject& child = SceneObject::Create("Child");
  child.SetParent(parent);
  child.SetPosition({5, 5});
  // The height can be met, as 1 + 2 * 2 = 5, but with a scale of 0 every x lands on the parent's
  // 3.
  EXPECT_THAT(child.GetPosition(), IsNear({3, 5}));
  // The height keeps its size with 1 / 2 = 0.5. The width cannot be divided by 0 and stays 1.
  EXPECT_THAT(child.GetLocalScale(), IsNear({1, 0.5f}));
}

TEST_F(TransformTest, AnAncestorsChangeRaisesTheChangedFlag) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = SceneObject::Create("Child", parent);
  EXPECT_TRUE(child.HasChanged());
  child.SetChanged(false);
  // Sets the position that the parent already has, which must not count as a change.
  parent.SetPosition({0, 0});
  EXPECT_FALSE(child.HasChanged());
  parent.SetX(2);
  EXPECT_TRUE(child.HasChanged());
  EXPECT_THAT(child.GetPosition(), IsNear({2, 0}));
}

}  // namespace
