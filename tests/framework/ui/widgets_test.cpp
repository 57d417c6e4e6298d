/*
 * Checks the small interface components: those that adapt to the screen's shape, fit or scroll
 * their content, hand on drags, mute videos or measure text. Each test describes a tree of objects
 * in JSON, mostly placed under a canvas by SpawnOnCanvas(), and then compares positions, scales
 * and sizes with numbers worked out by hand. Several of these numbers rest on the default screen
 * of 1280 by 720, whose centre is (640, 360).
 */
#include "engine/video/video_player.h"
#include "framework/ui/widgets/ui_mesh.h"
#include "framework/ui/widgets/ui_spotlight.h"
#include "framework/utils/layout.h"
#include "support/app_test.h"

namespace mivo {
namespace {

class WidgetsTest : public AppTest {
 protected:
  // The text goes inside a JSON array, so it may hold several objects separated by commas. The
  // frame stepped here lets the components start before the test looks at them.
  SceneObject& SpawnOnCanvas(std::string_view children) {
    SceneObject& canvas = Spawn(fmt::format(R"({{"canvas": {{}}, "children": [{}]}})", children));
    Step();
    return canvas;
  }
  // The position relative to the anchors, not the place in the world.
  static Vector2 PlaceOf(std::string_view name) { return Find<RectTransform>(name)->GetAnchoredPosition(); }
};

TEST_F(WidgetsTest, AdaptersApplyTheValuesOfTheScreensShape) {
  struct Row {
    Vector2Int screen;
    float x;
    float scale;
    float scalerScale;
  };
  // The shapes run from 4:3 over 16:9 to 20:9, first lying, then upright. A keeps its own scale of
  // 5 except on the wide screen, the one shape given a scale. B multiplies the landscape default
  // by the shape's value: 2 * 3 = 6 when wide, 2 alone when very wide. Upright the default does
  // not count, which leaves 1, or 4 when very tall.
  for (const Row& row : {Row{{1024, 768}, 1, 5, 2},
                         {{1920, 1080}, 2, 0.5f, 6},
                         {{2400, 1080}, 3, 5, 2},
                         {{768, 1024}, 4, 5, 1},
                         {{1080, 1920}, 5, 5, 1},
                         {{1080, 2400}, 6, 5, 4}}) {
    // Set before the spawn, because the adapters pick their values for the screen they start on.
    Screen::SetSize(row.screen);
    SceneObject& canvas = SpawnOnCanvas(R"(
      {"name": "A", "rect": [9, 9], "scale": 5, "components": {"UniversalRectTransfromToScreen": {
        "_positionLandscape": [1, 0], "_positionWide": [2, 0], "_positionVeryWide": [3, 0], "_scaleWide": 0.5,
        "_positionPortrait": [4, 0], "_positionTall": [5, 0], "_positionVeryTall": [6, 0]}}},
      {"name": "B", "components": {"TransformScaler": {"_scaleDefaultLandscape": 2, "_scaleWide": 3, "_scaleVeryTall": 4}}})");
    EXPECT_NEAR(PlaceOf("A").x, row.x, 1e-3);
    EXPECT_EQ(Find("A")->GetLocalScale().x, row.scale);
    EXPECT_EQ(Find("B")->GetLocalScale().x, row.scalerScale);
    // The next round uses the names A and B again, so the old pair has to be gone before Find() is
    // called.
    canvas.Destroy();
    Step();
  }
}

TEST_F(WidgetsTest, AnAdapterForTheOtherOrientationLogsAndChangesNothing) {
  // The default screen is wide, and a portrait adapter has no case for it: it logs, and the scale
  // stays 1.
  SpawnOnCanvas(R"({"name": "A", "components": {"ScaleToPortraitScreen": {"_tall": 3}}})");
  ExpectError("No case found for screenType[Wide]");
  EXPECT_EQ(Find("A")->GetLocalScale().x, 1);
}

TEST_F(WidgetsTest, FittingCoversTheScreenInTheAskedDirections) {
  // The area is 400 by 200 and the child 100 by 100, so covering the width takes 4 and the height
  // 2. For both directions the larger factor wins, as 2 would leave the sides bare.
  for (const auto& [effect, scale] : {std::pair{"XY", 4.0f}, {"Y", 2.0f}, {"X", 4.0f}}) {
    // The ".." makes the parent area the screen to be covered. Earlier canvases stay in place, so
    // each child is named after its effect to be found on its own.
    SpawnOnCanvas(fmt::format(
        R"({{"name": "Area", "rect": [400, 200], "children": [{{"name": "{0}", "rect": [100, 100], "components":
      {{"MivoCoreFitToScreen": {{"_initiateInStart": true, "_effectType": "{0}", "_screen": ".."}}}}}}]}})",
        effect));
    EXPECT_EQ(Find(effect)->GetLocalScale().x, scale);
  }
}

TEST_F(WidgetsTest, OverlayButtonsMoveOutwardOnAVeryWideScreenAndSlideIn) {
  Screen::SetSize({2400, 1080});
  Spawn(
      R"({"canvas": {"referenceSize": [1024, 2048]}, "components": {"HomeButtonsCanvas": {}},
            "children": [{"name": "Left", "rect": {"position": [-120, 7]}}]})");
  SpawnOnCanvas(R"({"from": "MivoCore/Prefabs/ConnectDevicesButton"})");
  // On this 20:9 screen the left button moves from -120 to -180, further out, and keeps its
  // height.
  EXPECT_THAT(PlaceOf("Left"), IsNear({-180, 7}));
  // The button starts 300 units to the left of its place and has arrived there after 0.8 seconds.
  EXPECT_THAT(PlaceOf("ConnectDevicesButton"), IsNear({-200, 100}));
  Advance(0.8s);
  EXPECT_THAT(PlaceOf("ConnectDevicesButton"), IsNear({100, 100}));
}

TEST_F(WidgetsTest, AnInnerListHandsOnTheDragsAcrossIt) {
  SpawnOnCanvas(R"({"name": "Outer", "rect": [800, 800], "scroll": {"content": "Page", "inertia": false}, "children": [
    {"name": "Page", "rect": [800, 4000], "children": [
      {"name": "Inner", "rect": [800, 800], "image": "#ffffff", "children": [{"name": "Row", "rect": [4000, 800]}],
       "components": {"InnerScrollRect": {"_content": "Row", "_horizontal": true, "_vertical": false, "_inertia": false}}}]}]})");
  // 100 across and 30 along: the drag is mainly horizontal, so the inner row takes it and the page
  // stays exactly where it was.
  Drag({640, 360}, {740, 390});
  const float x = PlaceOf("Row").x;
  EXPECT_GT(x, 50);
  EXPECT_EQ(PlaceOf("Page").y, 0);
  // 30 across and 100 along: now the page moves and the row does not. Inertia is off in both
  // lists, so the row's x from the first drag can be compared exactly.
  Drag({640, 360}, {670, 460});
  EXPECT_EQ(PlaceOf("Row").x, x);
  EXPECT_GT(PlaceOf("Page").y, 50);
}

TEST_F(WidgetsTest, AFittedSpriteCoversTheView) {
  Spawn(R"({"components": {"Camera": {}}})");
  const SceneObject& sprite = Spawn(R"({"sprite": "ui/circle",
    "components": {"MivoCoreFitToScreen": {"_initiateInStart": true}}})");
  Step();
  // The bounds take on the 16:9 shape of the view: 10.24 high and 10.24 * 16 / 9, about 18.2,
  // wide.
  EXPECT_THAT(sprite.GetComponent<Renderer>()->GetBounds().GetSize(), IsNear({10.24f * 16 / 9, 10.24f}));
}

TEST_F(WidgetsTest, DetachedChildrenOutliveTheirHolderAndStillWake) {
  // The holder hands its children to its own parent and then destroys itself, so they are looked
  // up under Room.
  Spawn(R"({"name": "Room", "children": [{"name": "Holder", "position": [2, 0],
    "components": {"MivoCoreDetachChildrenOnCreate": {"_destroyAfterDetach": true, "_setParentToOwnParent": true}},
    "children": [{"name": "A", "components": {"EmptyComponent": {}}}, {"name": "B", "components": {"EmptyComponent": {}}}]}]})");
  Step();
  EXPECT_FALSE(Scenes::FindObject("Holder"));
  // B has no position of its own; the 2 came from the holder and must survive the change of
  // parent.
  EXPECT_THAT(Find("Room/B")->GetPosition(), IsNear({2, 0}));
  EXPECT_TRUE(Find<Component>("Room/A")->IsActiveAndEnabled());
  EXPECT_TRUE(Find<Component>("Room/B")->IsActiveAndEnabled());
}

TEST_F(WidgetsTest, TheIconStripDriftsLeftWithoutRunningOut) {
  AddTemplate("Icons",
              R"({"rect": [100, 100], "components": {"ElementIcons": {}, "LayoutElement": {"_minWidth": 100}}})");
  SpawnOnCanvas(R"({"name": "Strip", "rect": [150, 100], "components": {"EndlessScrollView": {"_content": "Row"},
    "ScrollingIcons": {"_scrollingIcons": ".", "_elementIconsUp": "Row/A", "_elementIconsDown": "Row/B"}},
    "children": [{"name": "Row", "rect": [400, 100], "row": {}, "children": [{"name": "A", "from": "Icons"},
      {"name": "B", "from": "Icons"}, {"name": "C", "from": "Icons"}, {"name": "D", "from": "Icons"}]}]})");
  // Long enough that a strip which did not renew itself could have drifted out of view.
  Advance(20s);
  const Ref<SceneObject> last = Find("Row")->GetChild(3);
  const float x = last->GetPosition().x;
  // A smaller x two frames later means that the strip is still moving left.
  Step(2);
  EXPECT_LT(last->GetPosition().x, x);
  // The row must still cover the middle of the strip, so that no gap shows there.
  EXPECT_TRUE(Find<RectTransform>("Row")->ContainsWorldPoint(Find("Strip")->GetPosition()));
}

TEST_F(WidgetsTest, TheShineCrossesOnceASecond) {
  SpawnOnCanvas(R"({"name": "Box", "rect": [200, 50], "components": {"TextureLoading": {"_shine": "Shine"}},
                    "children": [{"name": "Shine", "rect": [40, 50]}]})");
  // The box reaches 100 to each side and the shine is 40 wide, so at -120 = -(100 + 20) it lies
  // just outside the left edge.
  ASSERT_TRUE(AdvanceUntil([] { return PlaceOf("Shine").x == -120; }));
  // From -120 to 120 is 240 units a second; 0.75 seconds make 180, and -120 + 180 = 60. The
  // tolerance of 1 allows for whole frames.
  Advance(0.75s);
  EXPECT_NEAR(PlaceOf("Shine").x, 60, 1);
}

TEST_F(WidgetsTest, TheSpotlightIsMeasuredInTheShorterSide) {
  SpawnOnCanvas(R"({"name": "Shade", "rect": "stretch", "image": "#000000", "components": {"UISpotlight": {}}})");
  const Ref<UISpotlight> spotlight = Find<UISpotlight>("Shade");
  spotlight->Init();
  // The distance from the centre is divided by the shorter side, 720: (1000 - 640) / 720 = 0.5 and
  // (0 - 360) / 720 = -0.5.
  spotlight->SetPosition({640 + 360, 0});
  const Vector2 position = Find<Graphic>("Shade")->GetSharedMaterial()->GetVector("_SpotlightPosition");
  EXPECT_THAT(position, IsNear({0.5f, -0.5f}));
}

TEST_F(WidgetsTest, AMeshAsksForItsScaledSize) {
  SpawnOnCanvas(R"({"name": "Mesh", "fit": {"width": "Preferred"}, "components": {"UIMesh": {"_scale": 10}}})");
  // The quad is 3 wide and the scale is 10, so the fitter, which follows the preferred width,
  // makes the rectangle 30 wide.
  Find<UIMesh>("Mesh")->SetMesh(MakeShared<Mesh>(Mesh::Quad({0, 0, 3, 2})));
  Step();
  EXPECT_EQ(Find<RectTransform>("Mesh")->GetWidth(), 30);
}

TEST_F(WidgetsTest, OneMuteButtonMutesEveryVideo) {
  AddTemplate("Mute",
              R"({"image": "ui/sound-on", "button": {}, "components": {"VideoPlayer": {}, "ToggleVideoMuteButton":
    {"_videoPlayer": ".", "_image": ".", "_mutedSprite": "ui/sound-off", "_notMutedSprite": "ui/sound-on"}}})");
  SpawnOnCanvas(R"({"name": "A", "from": "Mute"}, {"name": "B", "from": "Mute", "rect": {"position": [300, 0]}})");
  EXPECT_FALSE(Find<Graphic>("A")->IsEnabled());
  // The button's image is off until the video has started. The start is reported by hand here, so
  // that the button can be tapped.
  Find<VideoPlayer>("A")->OnStarted();
  Tap("A");
  // B has a player and a button of its own, so the mute reached it through state that all of them
  // share.
  EXPECT_TRUE(Find<VideoPlayer>("B")->IsMuted());
}

TEST_F(WidgetsTest, ARectangleGrowsToItsTextUpToALimit) {
  SpawnOnCanvas(R"({"name": "Label", "rect": [50, 50], "text": {"text": "A long label", "fontSize": 40}})");
  Text& text = *Find<Text>("Label");
  RectTransform& rect = text.GetRectTransform();
  // The text's own width plus 20 of padding. The function returns by how much the rectangle grew,
  // hence the 50 taken off below.
  const float wanted = text.GetPreferredWidth() + 20;
  EXPECT_NEAR(Utils::FitRectTransfromWidthToText(rect, text, 20, 1000, true), wanted - 50, 1e-3);
  // The first call has widened the rectangle, so it is set back before the limit is tried.
  rect.SetWidth(50);
  EXPECT_EQ(Utils::FitRectTransfromWidthToText(rect, text, 20, 100, true), 50);
  // At the limit of 100 the rectangle grows by 50, and the font shrinks by the share of the wanted
  // width that was granted, cut to a whole number.
  EXPECT_EQ(text.GetFontSize(), static_cast<int>(40 * 100 / wanted));
}

TEST_F(WidgetsTest, TheCentredPositionPutsAnItemInTheMiddle) {
  SpawnOnCanvas(R"({"name": "List", "rect": [200, 200], "scroll": {"content": "Page"}, "children": [
    {"name": "Page", "rect": [200, 1000], "children": [{"name": "Item", "rect": {"position": [0, 200]}}]}]})");
  // The item lies 200 above the middle of the page, at 700 from its bottom. A view 200 high
  // centred there begins at 600, and the page can scroll 1000 - 200 = 800, so the result is 600 /
  // 800 = 0.75. Across there is nothing to scroll, which gives 0.
  EXPECT_THAT(Utils::GetScrollRectCenteredNormalizedPosition(*Find<ScrollView>("List"), *Find("Item")),
              IsNear({0, 0.75f}));
}

}  // namespace
}  // namespace mivo
