/*
 * Checks where a RectTransform puts its box for given anchors, pivots, margins and parents, and
 * what it keeps when one of these changes. Most results are read right after a change with no
 * frame between, so the transforms must be up to date at once; the tests that resize the screen or
 * move the camera run a frame first. The canvas is 1000 by 500 with its origin at the lower left,
 * and an anchored position is counted from the anchor point to the pivot. The last tests cover the
 * canvas itself: its scaler and its place before a camera.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/canvas_scaler.h"
#include "ui_test.h"

namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, TheShorthandPlacesItInItsParent) {
  // A margin is counted inwards from the anchored edges: top-right gives 1000 - 10 - 100 = 890 and
  // 500 - 20 - 50 = 430. A position places the pivot, which is the centre unless given: 60 - 50 =
  // 10 and 30 - 25 = 5.
  const std::pair<std::string, Rect> cases[] = {
      {R"([100, 50])", {450, 225, 100, 50}},
      {R"("stretch")", {0, 0, 1000, 500}},
      {R"({"anchor": "stretch", "margin": {"left": 10, "top": 20}})", {10, 0, 990, 480}},
      {R"({"anchor": "top-right", "size": [100, 50], "margin": [10, 20]})", {890, 430, 100, 50}},
      {R"({"anchor": "bottom-left", "size": [100, 50], "position": [60, 30]})", {10, 5, 100, 50}},
      {R"({"anchor": "top-bar", "height": 80, "margin": 10})", {10, 410, 980, 80}},
      {R"({"anchor": "right-bar", "width": 200})", {800, 0, 200, 500}},
      {R"({"anchor": [0.25, 0, 0.75, 0.5]})", {250, 0, 500, 250}},
      {R"({"anchor": [0.1, 0.2], "pivot": "bottom-left", "size": [10, 10]})", {100, 100, 10, 10}},
  };
  for (const auto& [rect, expected] : cases) {
    SceneObject& object = Add(R"({"name": "Box", "rect": )" + rect + "}");
    EXPECT_EQ(Box("Box"), expected) << rect;
    // Renamed so that the next Find for "Box" meets the new object.
    object.SetName("Done");
  }
}

TEST_F(RectTransformTest, MistakesInAFileAreErrors) {
  // Unknown words and keys, such as "sise", must be refused and not skipped, or a typing mistake
  // would show up just as a wrong layout.
  for (const char* json :
       {R"({"rect": "middle"})", R"({"rect": {"sise": [1, 1]}})", R"({"rect": {"anchor": "top", "margin": 5}})",
        R"({"image": {"colour": "#fff"}})", R"({"text": {"size": 3}})", R"({"row": {"padding": {"up": 1}}})"}) {
    EXPECT_THROW(ReadObject(json, "ui.json"), DataError) << json;
  }
}

TEST_F(RectTransformTest, ATemplatesUserChangesOnlyWhatItNames) {
  AddTemplate("Badge", R"({"rect": {"anchor": "top-left", "size": [40, 40], "position": [20, -20]}})");
  Add(R"({"from": "Badge", "rect": {"position": [120, -20]}})");
  // Anchor and size still come from the template: the centre is at (120, 500 - 20), so the box
  // starts at (100, 460).
  EXPECT_EQ(Box("Badge"), (Rect{100, 460, 40, 40}));
}

TEST_F(RectTransformTest, ResizingAParentMovesAndStretchesAllBelowItAtOnce) {
  Add(R"({"name": "Panel", "rect": [200, 200], "children": [
    {"name": "Fill", "active": false, "rect": {"anchor": "stretch", "margin": 10}, "children": [
      {"name": "Corner", "rect": {"anchor": "top-right", "size": [20, 20]}}]}]})");
  // The panel now spans 300 to 700 by 200 to 300. Fill is inactive and must follow all the same,
  // as must Corner below it, at 700 - 10 and 300 - 10.
  RectOf("Panel").SetSize({400, 100});
  EXPECT_THAT(Find("Corner")->GetPosition(), IsNear({690, 290}));
  EXPECT_EQ(Box("Fill"), (Rect{310, 210, 380, 80}));

  // Moves the lower left corner to (300 + 50, 200) and leaves the upper right one at (690, 290).
  RectOf("Fill").SetOffsetMin({50, 0});
  EXPECT_EQ(Box("Fill"), (Rect{350, 200, 340, 90}));
  // The size delta is the size less the span of the anchors: 100 - 400 = -300 and 90 - 100 = -10.
  RectOf("Fill").SetWidth(100);
  EXPECT_THAT(RectOf("Fill").GetSizeDelta(), IsNear({-300, -10}));
}

TEST_F(RectTransformTest, MovingTheObjectItselfChangesTheAnchoredPosition) {
  Add(R"({"name": "Panel", "rect": [200, 200], "children": [{"name": "Tab", "rect": "left"}]})");
  // The panel's left edge is at local -100, so -130 is stored as -30 from the anchor. When the
  // panel grows to 400 the edge moves to -200, and the tab goes with it to -230.
  Find("Tab")->SetLocalX(-130);
  RectOf("Panel").SetWidth(400);
  EXPECT_THAT(RectOf("Tab").GetAnchoredPosition(), IsNear({-30, 0}));
  EXPECT_THAT(Find("Tab")->GetLocalPosition(), IsNear({-230, 0}));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherThePlaceOnScreenOrTheAnchoredPosition) {
  SceneObject& panel = Add(R"({"name": "Panel", "rect": [200, 200]})");
  SceneObject& dot = Add(R"({"name": "Dot", "rect": {"anchor": "top-left", "position": [10, -10]}})");

  // A copy keeps the anchored position and applies it to the panel's top left corner at (400,
  // 350). A position given with the parent is one in the world instead.
  EXPECT_THAT(Instantiate(dot, {.parent = panel}).GetPosition(), IsNear({410, 340}));
  EXPECT_THAT(Instantiate(dot, {.parent = panel, .position = Vector2(7, 8)}).GetPosition(), IsNear({7, 8}));

  // Stays on screen, so the anchored position is worked out anew: 10 - 400 = -390 and 490 - 350 =
  // 140. With false, below, those numbers are kept and counted from the canvas's corner at (0,
  // 500).
  dot.SetParent(panel);
  EXPECT_THAT(dot.GetPosition(), IsNear({10, 490}));
  EXPECT_THAT(dot.GetComponent<RectTransform>()->GetAnchoredPosition(), IsNear({-390, 140}));
  dot.SetParent(_canvas, false);
  EXPECT_THAT(dot.GetPosition(), IsNear({-390, 640}));
}

TEST_F(RectTransformTest, InTheWorldItStandsWhereItsObjectDoes) {
  Spawn(R"({"name": "Area", "position": [4, 1], "scale": 2, "rect": [10, 4]})");
  // Without a canvas the pivot is the object's position: scaled to 20 by 8, the box starts at 4 -
  // 10 and 1 - 4.
  EXPECT_EQ(Box("Area"), (Rect{-6, -3, 20, 8}));
}

TEST_F(RectTransformTest, TheCanvasFollowsItsScalerAtOnceAndTheScreenByTheNextFrame) {
  Add(R"({"name": "Corner", "rect": "top-right"})");
  const auto scaler = _canvas->GetComponent<CanvasScaler>();
  scaler->SetReferenceSize({250, 500});
  // The screen is 4 times the reference width and 1 time its height. Match 0.5 gives 2, the
  // geometric mean, and not 2.5.
  for (const auto& [match, factor] : {std::pair(0.0f, 4.0f), {0.5f, 2.0f}, {1.0f, 1.0f}}) {
    scaler->SetMatch(match);
    EXPECT_THAT(RectOf("Canvas").GetSize(), IsNear(Vector2(1000, 500) / factor)) << match;
    EXPECT_THAT(Find("Corner")->GetPosition(), IsNear({1000, 500}));
  }

  Screen::SetSize({600, 1000});
  Step();
  // Match is still 1 from the loop, so the height decides: 1000 / 500 = 2.
  EXPECT_THAT(RectOf("Canvas").GetSize(), IsNear({300, 500}));
  EXPECT_THAT(Find("Corner")->GetPosition(), IsNear({600, 1000}));

  // A factor set directly holds whatever the screen and the reference, until it is given back.
  scaler->SetScaleFactor(4);
  EXPECT_THAT(RectOf("Canvas").GetSize(), IsNear({150, 250}));
  Screen::SetSize({1000, 500});
  Step();
  EXPECT_THAT(RectOf("Canvas").GetSize(), IsNear({250, 125}));
  // 0 hands the factor back to the reference size: 500 / 500 = 1.
  scaler->SetScaleFactor(0);
  EXPECT_THAT(RectOf("Canvas").GetSize(), IsNear({1000, 500}));
}

TEST_F(RectTransformTest, ACameraCanvasStaysOverTheCamerasView) {
  SceneObject& camera = Spawn(R"({"components": {"Camera": {}}})");
  Add(R"({"name": "Corner", "rect": "top-right"})");
  _canvas->GetComponent<Canvas>()->SetMode(Canvas::Mode::Camera);
  camera.SetPosition({3, 0});
  Step();
  // The view is 20.48 by 10.24 units around the camera, so its corner is at 3 + 10.24 and 5.12.
  EXPECT_THAT(Find("Corner")->GetPosition(), IsNear({13.24f, 5.12f}));
  EXPECT_THAT(RectOf("Corner").LocalToScreen({0, 0}), IsNear({1000, 500}, 0.01f));
}

}  // namespace
