/*
 * Checks which points colliders cover once their objects are moved, flipped, turned or scaled to
 * nothing, and which of several stacked colliders gets a tap. The first tests ask the colliders
 * directly; the last goes through a camera and its raycaster.
 */
#include "engine/input/collider.h"

#include "support/app_test.h"
#include "support/pointer_probe.h"

namespace {

using ColliderTest = AppTest;

TEST_F(ColliderTest, APolygonWithAHoleFollowsItsFlippedObject) {
  Spawn(R"({"name": "Frame", "position": [10, 0], "scale": [-2, 1], "components": {"PolygonCollider": {
    "_offset": [1, 0], "_paths": [[[0, 0], [3, 0], [3, 3], [0, 3]], [[1, 1], [2, 1], [2, 2], [1, 2]]]}}})");
  const Ref<Collider> frame = Find<Collider>("Frame");
  // With the offset, x runs from 1 to 4; times -2 and plus 10 that becomes 8 down to 2. The hole
  // lands on 4 to 6, so 5 misses while 7 hits.
  EXPECT_THAT(frame->GetBounds().GetMin(), IsNear({2, 0}));
  EXPECT_THAT(frame->GetBounds().GetMax(), IsNear({8, 3}));
  EXPECT_TRUE(frame->Contains({7, 1.5f}));
  EXPECT_FALSE(frame->Contains({5, 1.5f}));
  EXPECT_FALSE(frame->Contains({9, 1.5f}));
}

TEST_F(ColliderTest, ABoxTurnsWithItsObjectAndVanishesAtScaleZero) {
  SceneObject& box = Spawn(R"({"rotation": 45, "components": {"BoxCollider": {"_size": [4, 1]}}})");
  // Turned by 45 degrees, the box has this point 1.41 along its length, within the half of 2. The
  // mirrored point lies 1.41 across it, beyond the half of 0.5.
  EXPECT_EQ(Collider::FindAllAt({1, 1}).size(), 1u);
  EXPECT_TRUE(Collider::FindAllAt({1, -1}).empty());
  box.SetLocalScale(0);
  EXPECT_TRUE(Collider::FindAllAt({1, 1}).empty());
}

TEST_F(ColliderTest, ATapGoesToTheFrontColliderOnALayerThatTakesRays) {
  Spawn(R"({"components": {"Camera": {}, "ColliderRaycaster": {}}})");
  for (const auto& [name, order] : {std::pair("Back", 1), {"Front", 2}, {"Glass", 3}}) {
    Spawn(fmt::format(R"({{"name": "{}", "components": {{"SpriteRenderer": {{"_sortingOrder": {}}},
      "BoxCollider": {{}}, "PointerProbe": {{}}}}}})",
                      name, order));
  }
  // Glass is drawn in front of the others, so Front gets the tap only because this layer is passed
  // over.
  Find("Glass")->SetLayer(Layer::IgnoreRaycast);
  Tap("Back");
  EXPECT_EQ(PointerProbe::Take(), "Front:down Front:up Front:click");
}

}  // namespace
