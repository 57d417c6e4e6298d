/*
 * Checks which object a tap reaches when shapes overlap, are nested in groups, flipped, holed or
 * partly off the screen. Pick puts a PointerProbe on the listed shapes, taps, and returns the name
 * that was heard, while FrontMostDrawn takes the last entry of the draw order. The tests of
 * drawing order compare the two, since a player expects to press what is seen in front. The last
 * test builds a shape from a doll's bones instead.
 */
#include "game/core/shapes/c_shape.h"

#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/skeleton/doll_test.h"
#include "game/core/playground_test.h"
#include "game/core/shapes/c_shape_spine_utils.h"
#include "game/core/shapes/game_shape_spine.h"
#include "support/pointer_probe.h"

namespace game {
namespace {

class CShapeTest : public PlaygroundTest {
 protected:
  /// The name of what a tap presses.
  std::string Pick(const Target& target) {
    // Repeated at each pick, because shapes spawned since the last one have no probe yet.
    for (const Ref<CShape>& shape : *CShape::List) shape->GetObject().GetOrAddComponent<PointerProbe>();
    Tap(target);
    const std::string heard = PointerProbe::Take();
    // Cuts the text at its first colon. If nothing was pressed the text is empty, find gives npos,
    // and the result is empty too.
    return heard.substr(0, heard.find(':'));
  }

  static std::string FrontMostDrawn() {
    DrawOrder order;
    return order.Collect(Camera::GetMain().Get()).back()->GetName();
  }
};

TEST_F(CShapeTest, OfTwoOverlappingThingsTheLowerIsPicked) {
  EXPECT_EQ(Pick(At(-2.8f, -1.6f)), "Ball");
  // Raised above the block's height, the ball is no longer the lower of the two and loses the tap.
  Find("Ball")->SetY(-1.9f);
  EXPECT_EQ(Pick(At(-2.8f, -1.5f)), "Block");
  Find<CShape>("Block")->SetEnabled(false);
  EXPECT_EQ(Pick(At(-2.8f, -1.5f)), "Ball");
}

TEST_F(CShapeTest, WhatIsDrawnInFrontIsPicked) {
  const std::string block = R"("sprite": "playground/block", "shape": {})";
  const auto pair = [&](std::string_view first, std::string_view second, std::string_view parent = "") {
    // The slots 0 and 1 hold the settings of A and B, 2 those of their parent, and 3 the block
    // that both share.
    return fmt::format(R"({{{2} "children": [{{"name": "A", {3}, {0}}}, {{"name": "B", {3}, {1}}}]}})", first, second,
                       parent, block);
  };
  // With equal groups and heights the later sibling wins. Otherwise the lower one does, even by
  // 0.002, but a greater group or order goes before height, as with 6 against 5 or 2 against 1.
  const std::pair<std::string, const char*> cases[] = {
      {pair(R"("group": 5)", R"("group": 5)"), "B"},
      {pair(R"("group": 5, "position": [0, -0.004])", R"("group": 5, "position": [0, -0.002])"), "A"},
      {pair(R"("group": 6, "position": [0, 0.2])", R"("group": 5)"), "A"},
      {pair(R"("group": 1, "position": [0, 0.2])", R"("group": 1)", R"("group": 5,)"), "B"},
      {pair(R"("order": 2, "position": [0, 0.2])", R"("order": 1)", R"("group": 5,)"), "A"},
      {pair(R"("order": 12)", R"("order": 20)", R"("group": 5,)"), "B"},
  };
  for (const auto& [json, front] : cases) {
    SCOPED_TRACE(json);
    SceneObject& both = Spawn(json);
    EXPECT_EQ(FrontMostDrawn(), front);
    EXPECT_EQ(Pick(At(0, 0.6f)), front);
    // Hides this pair, which would otherwise lie under the next case's tap.
    both.SetActive(false);
  }
}

TEST_F(CShapeTest, OnASlopeDrawingAndPickingStillAgree) {
  // The ground rises by 1 for each unit of x. At x 0.5 it is 0.5 high, so Uphill at 0.2 is below
  // it, while Downhill at the origin is on it. By plain height, Downhill would be in front.
  View().SetBounds(*Spawn(R"({"rect": [40, 10], "components": {"GameCameraScrollArea": {"_groups": [
    {"point1": [-3, -3], "handle1": [-1, -1], "handle2": [1, 1], "point2": [3, 3]}]}}})")
                        .GetComponent<RectTransform>());
  Spawn(R"({"name": "Downhill", "sprite": "playground/block", "shape": {}, "group": 5})");
  Spawn(R"({"name": "Uphill", "sprite": "playground/block", "shape": {}, "group": 5, "position": [0.5, 0.2]})");
  EXPECT_EQ(FrontMostDrawn(), "Uphill");
  EXPECT_EQ(Pick(At(0.25f, 0.7f)), "Uphill");
}

TEST_F(CShapeTest, ASpriteIsTouchedOnItsInkHoweverItIsFlipped) {
  EXPECT_EQ(Pick(At(1.35f, -1.9f)), "Skittles");
  EXPECT_EQ(Pick(At(2.65f, -2.6f)), "Skittles");
  // Within the sprite's rectangle, but between its inked parts.
  EXPECT_EQ(Pick(At(2, -2.6f)), "");

  Spawn(R"({"name": "Flipped", "sprite": "playground/skittles", "shape": {},
            "components": {"SpriteRenderer": {"_flipX": true}}})");
  // Were the flip ignored, these two taps would give the opposite results.
  EXPECT_EQ(Pick(At(0.65f, 1.1f)), "Flipped");
  EXPECT_EQ(Pick(At(-0.65f, 1.1f)), "");
}

TEST_F(CShapeTest, ScriptsAimAtAPartThatCanBeTouched) {
  EXPECT_EQ(Pick("Skittles"), "Skittles") << "its middle is empty";
  EXPECT_EQ(Pick("Block"), "Block") << "its middle is under the ball";
  // The view reaches about 9.1 units to either side of its middle, from 1920 pixels of 10.24 /
  // 1080 units.
  Find("Tree")->SetX(9.6f);
  EXPECT_EQ(Pick("Tree"), "Tree") << "its middle is off the screen";
}

TEST_F(CShapeTest, ACollidersOutlineIsTakenOverAlsoByCopies) {
  SceneObject& wedge = Spawn(R"({"name": "Wedge", "components": {
    "CShape": {"cShapeModel": {"type": "PolygonCollider2DPolygon"}},
    "PolygonCollider": {"_offset": [1, 1], "_paths": [[[0, 0], [2, 0], [0, 2]]]}}})");
  // The offset moves the triangle's corners to (1, 1), (3, 1) and (1, 3), so (1.5, 1.5) is inside
  // and (2.5, 2.5) is beyond the long side.
  EXPECT_EQ(Pick(At(1.5f, 1.5f)), "Wedge");
  EXPECT_EQ(Pick(At(2.5f, 2.5f)), "");
  EXPECT_TRUE(Collider::FindAllAt({1.5f, 1.5f}).empty());
  EXPECT_TRUE(Instantiate(wedge).GetComponent<CShape>()->IsPointInsideShape({1.5f, 1.5f}));
}

TEST_F(CShapeTest, ATapInTheSwimRingsHoleMissesIt) {
  const auto ring = Spawn(R"({"from": "Lakeside/SwimRing"})").GetComponent<CShape>();
  for (const Vector2 rim : {Vector2(0.6f, 0.4f), Vector2(0, 0.2f), Vector2(0, 0.7f)}) {
    EXPECT_TRUE(ring->IsPointInsideShape(rim)) << rim.x << ", " << rim.y;
  }
  // Height 0.5 is in the hole, between rim points at 0.2 and 0.7; 0.9 is past the outer edge.
  EXPECT_FALSE(ring->IsPointInsideShape({0, 0.5f}));
  EXPECT_FALSE(ring->IsPointInsideShape({0, 0.9f}));
}

TEST_F(CShapeTest, AShapeIsWrittenInShort) {
  for (const char* shape : {R"({"box": [4, 1], "rotation": 90})", R"({"capsule": [0.5, 3]})",
                            R"({"polygon": [[-1, 0], [1, 0], [0, 1]], "offset": [0, 1]})"}) {
    const auto made = Spawn(fmt::format(R"({{"shape": {}}})", shape)).GetComponent<CShape>();
    // Each shape ends at (0, 2): the box by its turned length of 4, the capsule by 1.5 + 0.5, and
    // the polygon by its raised tip.
    EXPECT_TRUE(made->IsPointInsideShape({0, 1.8f})) << shape;
    EXPECT_FALSE(made->IsPointInsideShape({1, 0})) << shape;
  }
  EXPECT_THROW(Spawn(R"({"shape": {"circle": 1, "box": [1, 1]}})"), DataError);
}

TEST_F(CShapeTest, AShapeWithoutAnOutlineIsLoggedAndSkipped) {
  Spawn(R"({"name": "Blank", "components": {"CShape": {"_dontInitOnCreate": true}}})");
  EXPECT_EQ(Pick(At(-2.7f, -2)), "Ball");
  ExpectError("Blank: Points is null!");
}

using BoneShapeTest = DollTest;

TEST_F(BoneShapeTest, RectanglesReachAlongTheirBones) {
  SceneObject& doll = Spawn(R"({"position": [10, 0], "components": {"CShape": {"_dontInitOnCreate": true}}})");
  CShape& shape = *doll.GetComponent<CShape>();
  const CShapeSpineUtils::Config configs[] = {{&*Doll().FindBone("Body"), {1, 2}},
                                              {&*Doll().FindBone("Body"), {1, 1}, {3, 0}}};
  const auto [min, max] = CShapeSpineUtils::UpdatePoints(shape, configs, true);
  // The first rectangle is 1 wide and 2 long and covers y 0.5 to 2.5; the second, shifted by 3,
  // ends at x 3.5 and y 1.5. The object's own position of 10 is not included here.
  EXPECT_THAT(min, IsNear({-0.5f, 0.5f}));
  EXPECT_THAT(max, IsNear({3.5f, 2.5f}));

  GameShapeSpine bounds(doll, shape, min, max);
  EXPECT_THAT(bounds.GetWorldBounds().GetMin(), IsNear({9.5f, 0}));
  EXPECT_NEAR(bounds.GetWorldXBounds().min, 8, 1e-3f);
  EXPECT_TRUE(shape.IsPointInsideShape({10, 2.4f}));
  EXPECT_TRUE(shape.IsPointInsideShape({13, 1}));
  EXPECT_FALSE(shape.IsPointInsideShape({13, 2}));
}

}  // namespace
}  // namespace game
