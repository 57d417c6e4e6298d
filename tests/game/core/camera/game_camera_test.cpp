/*
 * Moves the game camera with simulated fingers and direct calls, then checks where the view ends
 * up. A drag on the sky pans it and a release in motion makes it glide, while limits, anchors and
 * curves decide where it may rest. The tests read the result through ViewX(), so the order of
 * Press, Move, Release and Advance decides which stage of a movement they see.
 */
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "game/core/playground_test.h"
#include "game/core/shapes/c_shape_raycaster.h"

namespace game {
namespace {

using GameCameraTest = PlaygroundTest;

// Half the view's width: half its height, 5.12, at 16:9 gives 9.102. The centre can then go to 20
// - 9.102 = 10.898 before the view's edge reaches x = 20.
constexpr float kHalfView = 5.12f * 16 / 9;
constexpr float kLimit = 20 - kHalfView;

TEST_F(GameCameraTest, TheBackgroundFollowsTheFingerAndThingsCanBeTouchedAfterwards) {
  std::string heard;
  View().OnPointerDownAction.Add(TheRun(), [&] { heard += "down "; });
  View().OnBeginDragAction.Add(TheRun(), [&] { heard += "begin "; });
  View().OnEndDragAction.Add(TheRun(), [&] { heard += "end "; });

  Press(kSky);
  Move(kSky - Vector2(1, 0));
  EXPECT_EQ(heard, "down ") << "a tremble";
  Move(kSky - Vector2(108, 0), 0, 4);
  EXPECT_FALSE(Find<CShapeRaycaster>("GameCamera")->IsEnabled());
  // Two still frames before the release leave no last step to glide from, so the view rests at the
  // dragged distance: 108 pixels * 10.24 / 1080 = 1.024 units.
  Step(2);
  Release();
  Advance(1s);
  EXPECT_NEAR(ViewX(), 1.024f, 1e-3f);
  EXPECT_EQ(heard, "down begin end ");

  Drag("Ball", kSky);
  EXPECT_NEAR(ViewX(), 1.024f, 1e-3f);
  EXPECT_GT(Find("Ball")->GetPosition().y, 3);
}

TEST_F(GameCameraTest, AFlickGlidesTenTimesItsLastStep) {
  for (const bool movesAsItLifts : {false, true}) {
    View().FocusOnXPosition(0);
    Press(kSky);
    // The last step is 20 pixels in both rounds: 20 at once, or 5 and then a release at 25. Ten
    // times that is the 200 pixels expected from the position read before the release.
    Move(kSky - Vector2(movesAsItLifts ? 5 : 20, 0));
    const float atRelease = ViewX();
    if (movesAsItLifts) Input::Feed().Release(0, kSky - Vector2(25, 0));
    Release();
    Advance(0.05s);
    EXPECT_LT(ViewX(), atRelease + 195 * kUnitsPerPixel);
    Advance(0.2s);
    EXPECT_NEAR(ViewX(), atRelease + 200 * kUnitsPerPixel, 1e-3f);
  }
}

TEST_F(GameCameraTest, ADragOfSomethingStationaryScrollsOnlyThatOnce) {
  const Vector2 tree = Target("Tree").Locate();
  Drag(tree, tree - Vector2(400, 0));
  const float scrolled = ViewX();
  EXPECT_GT(scrolled, 3);

  // A swipe so quick that its only movement comes with the release.
  Press("Tree");
  Input::Feed().Release(0, kSky);
  Release();
  Drag("Skittles", kSky + Vector2(300, 0));
  EXPECT_EQ(ViewX(), scrolled);
}

TEST_F(GameCameraTest, ItKeepsWithinLimitsThatFollowTheWindow) {
  View().AddXPosition(100);
  EXPECT_NEAR(ViewX(), kLimit, 1e-3f);
  View().SetOffsetToXRightLimit(2);
  Drag(kSky, kSky - Vector2(900, 0));
  EXPECT_NEAR(ViewX(), kLimit + 2, 1e-3f);
  // At 2:1 half the view is 5.12 * 2 = 10.24 wide, so the limit falls from 12.898 to 11.76 and the
  // view is pulled in without another move.
  Screen::SetSize({2160, 1080});
  EXPECT_NEAR(ViewX(), 20 - 10.24f + 2, 1e-3f);
}

TEST_F(GameCameraTest, ADragStopsATweenWithoutItsCompletion) {
  int completions = 0;
  View().TweenToXPosition(-100, 0.5f, {TheRun(), [&] { ++completions; }});
  Advance(0.6s);
  EXPECT_NEAR(ViewX(), -kLimit, 1e-3f);
  View().TweenToXPosition(100, 2, {TheRun(), [&] { ++completions; }});
  // The first tween has counted as complete although the limit kept it from -100. This one is cut
  // short by the drag, so the count stays at 1 and the view stays on the left.
  Drag(kSky, kSky - Vector2(100, 0));
  Advance(2s);
  EXPECT_LT(ViewX(), 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(GameCameraTest, ANarrowSceneIsAnchoredWithoutADrag) {
  // The bounds are narrower than the view, so an anchor lines up one edge: Left puts the centre at
  // 9.102 - 5 = 4.102, where the view starts at -5. None keeps the scene's x of 1.
  const std::pair<const char*, float> cases[] = {{"None", 1}, {"Left", kHalfView - 5}, {"Right", 5 - kHalfView}};
  for (const auto& [anchor, x] : cases) {
    SCOPED_TRACE(anchor);
    AddScene(anchor, fmt::format(R"({{"children": [{{"from": "Core/GameCamera", "position": [1, 0],
      "components": {{"GameCamera": {{"_anchorType": "{}"}}}}}}]}})",
                                 anchor));
    LoadScene(anchor);
    View().OnBeginDragAction.Add(TheRun(), [] { ADD_FAILURE() << "a drag began"; });
    View().SetBounds(Bounds::FromSize({}, {10, 10}));
    EXPECT_TRUE(Find<CShapeRaycaster>("GameCamera")->IsEnabled());
    Drag(kSky, kSky + Vector2(300, 0));
    EXPECT_NEAR(ViewX(), x, 1e-3f);
  }
}

TEST_F(GameCameraTest, ItsHeightFollowsTheScrollArea) {
  SceneObject& area = Spawn(R"({"rect": [60, 10], "components": {"GameCameraScrollArea": {"_bezierGroups": ["Hill"],
      "_groups": [{"point1": [-8, 3], "handle1": [-8, 3], "handle2": [-4, 1], "point2": [-4, 1]}]}},
    "children": [{"name": "Hill",
      "components": {"GameCameraBezierGroup": {"_point1": "A", "_handle1": "B", "_handle2": "B", "_point2": "C"}},
      "children": [{"name": "A"}, {"name": "B", "position": [1, 4]}, {"name": "C", "position": [4, 2]}]}]})");
  View().SetBounds(*area.GetComponent<RectTransform>());
  // The share of x between a curve's ends serves as its parameter: x = 2 lies halfway from A to C,
  // so y = (0 + 3 * 4 + 3 * 4 + 2) / 8 = 3.25. Gaps are bridged by a straight line, as at x = -1,
  // and outside the curves the height of the nearest end holds.
  for (const Vector2 point : {Vector2(-15, 3), {-6, 2}, {-1, 0.25f}, {2, 3.25f}, {15, 2}}) {
    View().SetPosition({point.x, 99});
    EXPECT_THAT(View().GetPosition(), IsNear(point));
  }
  Step();
  EXPECT_EQ(area.GetChildCount(), 0);
}

TEST_F(GameCameraTest, ASavedPlaceIsRestoredWithinTheLimits) {
  View().SetPosition({15, 0});
  const PersistentData saved = View().GetPersistentData();
  // Moves the view away, so that only the saved data can bring it back to the right.
  View().FocusOnXPosition(0);
  View().SetPersistentData(saved, {});
  EXPECT_NEAR(ViewX(), kLimit, 1e-3f);
}

}  // namespace
}  // namespace game
