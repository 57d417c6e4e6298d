/*
 * Checks the components that pick a scale, size, position, padding or canvas match by the shape of
 * the screen. A test sets the screen size, spawns a JSON template, and then either calls the
 * adapter by hand or lets it run on its own. The result is read back from the engine component
 * that the adapter changed. Screen size and device orientation are shared global state, so they
 * have to be set before the spawn or the call that reads them.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/padding.h"
#include "engine/ui/rect_transform.h"
#include "features/kit/layout/afc_canvas_scaler_to_screen.h"
#include "features/kit/layout/afc_screen_fit_adapters.h"
#include "features/kit/layout/afc_screen_value_adapters.h"
#include "framework/screens/screen_orientation_manager.h"
#include "support/app_test.h"

namespace mivo {
namespace {

class KitLayoutTest : public AppTest {
 protected:
  // The ratios of width to height are about 1.33, 1.78 and 2.17, one for each of the shapes that
  // the `_tablet`, `_long` and `_veryLong` fields serve.
  static constexpr Vector2Int kTablet{1024, 768};
  static constexpr Vector2Int kLong{1280, 720};
  static constexpr Vector2Int kVeryLong{1560, 720};

  // The canvas is made on the first call and reused afterwards, so a test that spawns its objects
  // directly gets none.
  SceneObject& AddToCanvas(std::string_view json) {
    if (!_canvas) _canvas = Spawn(R"({"name": "Canvas", "canvas": {}})");
    return Spawn(json, {.parent = _canvas});
  }

  Ref<SceneObject> _canvas;
};

TEST_F(KitLayoutTest, EachShapeOfScreenGetsItsOwnValue) {
  SceneObject& badge = AddToCanvas(R"({"name": "Badge", "rect": [100, 40],
    "components": {"AFCScaleToScreen": {"_tablet": 1, "_long": 0.8, "_veryLong": 0.6},
                   "AFCSizeDeltaToScreen": {"_tablet": [100, 40], "_long": [120, 40], "_veryLong": [160, 50]}}})");
  struct Row {
    Vector2Int screen;
    float scale;
    Vector2 size;
  };
  // The scales go 1, 0.6, 0.8 on the same object, so each call has to set its value outright. An
  // adapter that multiplied the current scale would end at 0.48 on the last row.
  for (const Row& row : {Row{kTablet, 1, {100, 40}}, Row{kVeryLong, 0.6f, {160, 50}}, Row{kLong, 0.8f, {120, 40}}}) {
    Screen::SetSize(row.screen);
    Find<AFCScaleToScreen>("Badge")->Apply();
    Find<AFCSizeDeltaToScreen>("Badge")->PerformAction();
    EXPECT_FLOAT_EQ(badge.GetLocalScale3D().z, row.scale) << "on all three axes";
    EXPECT_THAT(badge.GetComponent<RectTransform>()->GetSizeDelta(), IsNear(row.size));
  }
}

TEST_F(KitLayoutTest, AnAdapterWaitsForItsCallType) {
  Screen::SetSize(kLong);
  // Without a `_callType` nothing applies the position during the step, while the object below,
  // with call type 3, has moved by the end of it.
  SceneObject& waits = AddToCanvas(R"({"name": "Waits", "rect": [10, 10],
    "components": {"AFCPositionToScreen": {"_long": [5, 6]}}})");
  SceneObject& starts = AddToCanvas(R"({"name": "Starts", "rect": [10, 10],
    "components": {"AFCPositionToScreen": {"_callType": 3, "_long": [5, 6]}}})");
  Step();
  EXPECT_THAT(waits.GetComponent<RectTransform>()->GetAnchoredPosition(), IsNear({0, 0}));
  EXPECT_THAT(starts.GetComponent<RectTransform>()->GetAnchoredPosition(), IsNear({5, 6}));
  // There is no step between this spawn and its check, so call type 1 has already acted by the
  // time Spawn returns.
  SceneObject& plain = Spawn(R"({"name": "Plain", "components": {"AFCPositionToScreen": {"_callType": 1,
    "_long": [7, 8]}}})");
  EXPECT_THAT(plain.GetLocalPosition(), IsNear({7, 8})) << "an object without a rectangle moves itself";
}

TEST_F(KitLayoutTest, LayoutGroupsTakeTheirPaddingAndSpacingAtCreation) {
  Screen::SetSize(kTablet);
  // Both adapters act during the spawn, which is why the tablet size is set first. `_topLong` is
  // there to expose a wrong choice of shape: the top would then be 1 instead of 12.
  SceneObject& list = AddToCanvas(R"({"name": "List", "rect": [300, 300], "column": {},
    "components": {"AFCLayoutGroupToScreen": {"_callType": 1, "_topTablet": 12, "_bottomTablet": 30, "_topLong": 1},
                   "AFCLayoutGroupSpacingToScreen": {"_callType": 1, "_tablet": 9}}})");
  const Ref<LineLayout> column = list.GetComponent<LineLayout>();
  EXPECT_FLOAT_EQ(column->GetPadding().top, 12);
  EXPECT_FLOAT_EQ(column->GetPadding().bottom, 30);
  EXPECT_FLOAT_EQ(column->GetSpacing(), 9);

  Screen::SetSize(kVeryLong);
  SceneObject& row = AddToCanvas(R"({"name": "Row", "rect": [300, 100], "row": {},
    "components": {"AFCLayoutGroupPaddingToScreen": {"_callType": 1, "_tablet": 4,
                                                     "_veryLong": {"left": 40, "right": 30, "top": 2, "bottom": 1}}}})");
  // The brace order is left, right, top, bottom. `_tablet` holds a bare number and `_veryLong` an
  // object with named sides, and the four different sides would show a mix-up between them.
  EXPECT_EQ(row.GetComponent<LineLayout>()->GetPadding(), (Padding{40, 30, 2, 1}));
}

TEST_F(KitLayoutTest, ALibrarySectionScalesWithItsViewport) {
  Screen::SetSize(kLong);
  SceneObject& section = AddToCanvas(R"({"name": "Section", "rect": [600, 300], "children": [
    {"name": "View", "rect": [600, 200], "scroll": {"content": "Content"},
     "children": [{"name": "Content", "rect": [1200, 200]}]}],
    "components": {"AFCLibrarySectionScaleToScreen": {"_tablet": 1, "_long": 1.5, "_veryLong": 0.8,
                                                      "_scrollRect": "View"}}})");
  const Ref<RectTransform> viewport = Find<RectTransform>("Section/View");
  // Read before Apply, because that call moves the viewport and the check below is about the
  // difference.
  const Vector2 offsetMin = viewport->GetOffsetMin();
  section.GetComponent<AFCLibrarySectionScaleToScreen>()->Apply();
  EXPECT_FLOAT_EQ(viewport->GetObject().GetLocalScale3D().y, 1.5f);
  EXPECT_THAT(viewport->GetOffsetMin(), IsNear(offsetMin + Vector2(0, 100))) << "raised by 200 x 1.5 - 200";
  // The section's own height is multiplied, 300 x 1.5 = 450. Adding just the 100 that the viewport
  // gained would give 400.
  EXPECT_FLOAT_EQ(section.GetComponent<RectTransform>()->GetSizeDelta().y, 450);
}

TEST_F(KitLayoutTest, FittingCoversTheScreen) {
  // Fits one picture into a parent of 1000 by 500 and returns its scale on x. The parent is
  // destroyed and a step taken before returning, so that the next call's lookup of "Screen/Art"
  // meets its own picture and not the last one.
  const auto scaleOf = [&](std::string_view effect, Vector2 size) {
    SceneObject& screen = AddToCanvas(fmt::format(R"({{"name": "Screen", "rect": [1000, 500], "children": [
      {{"name": "Art", "rect": [{}, {}], "components": {{"AFCFitToScreen": {{"_effectType": {}, "_screen": ".."}}}}}}]}})",
                                                  size.x, size.y, effect));
    const Ref<SceneObject> art = Find("Screen/Art");
    art->GetComponent<AFCFitToScreen>()->PerformAction();
    const float scale = art->GetLocalScale().x;
    screen.Destroy();
    Step();
    return scale;
  };
  // 500 / 250 = 2. The picture is then 800 wide, which leaves part of the 1000 uncovered, and this
  // effect accepts that.
  EXPECT_FLOAT_EQ(scaleOf("2", {400, 250}), 2) << "Y fits the height";
  EXPECT_FLOAT_EQ(scaleOf("1", {2000, 250}), 1) << "X never shrinks";
  EXPECT_FLOAT_EQ(scaleOf("1", {500, 250}), 2) << "X grows to the width";
  // The height already fits, 500 / 500 = 1, but 400 is narrower than 1000, so the scale grows to
  // 1000 / 400 = 2.5. In the next case the height asks for 2 and the width of 8000 is more than
  // enough, so it stays 2.
  EXPECT_FLOAT_EQ(scaleOf("0", {400, 500}), 2.5f) << "XY fits the height, then grows to the width";
  EXPECT_FLOAT_EQ(scaleOf("0", {4000, 250}), 2);
}

TEST_F(KitLayoutTest, TheRangeScalerFollowsTheAspectRatioWithinItsEnds) {
  SceneObject& canvas = Spawn(R"({"name": "Root", "canvas": {}, "components": {
    "CanvasScaler": {},
    "AFCCanvasScalerRangeToScreen": {"_screenType": 1, "_propertyType": 1, "_screenRatioFrom": 1.6,
                                     "_screenRatioTo": 2.0, "_propertyFrom": 0.2, "_propertyTo": 1}}})");
  const Ref<CanvasScaler> scaler = canvas.GetComponent<CanvasScaler>();
  const Ref<AFCCanvasScalerRangeToScreen> range = canvas.GetComponent<AFCCanvasScalerRangeToScreen>();
  struct Row {
    Vector2Int screen;
    float match;
  };
  // The match moves in a straight line between the two ends. For 1.8 that is (1.8 - 1.6) / (2.0 -
  // 1.6) = 0.5 of the way from 0.2 to 1, which gives 0.6; for 1.99 it is 0.975 of the way, which
  // gives 0.98.
  for (const Row& row : {Row{{1600, 1000}, 0.2f}, Row{{1800, 1000}, 0.6f}, Row{{1990, 1000}, 0.98f}}) {
    Screen::SetSize(row.screen);
    range->Apply();
    EXPECT_NEAR(scaler->GetMatch(), row.match, 1e-4f) << row.screen.x;
  }
  // A ratio of 1.33 lies below `_screenRatioFrom`. Clamping it would write 0.2, so the 0.98 left
  // from the last row shows that nothing was written.
  Screen::SetSize(kTablet);
  range->Apply();
  EXPECT_NEAR(scaler->GetMatch(), 0.98f, 1e-4f) << "another shape of screen is left alone";
}

TEST_F(KitLayoutTest, TheGravityFixMultipliesEachTime) {
  Screen::SetSize({1024, 512});
  SceneObject& confetti = Spawn(R"({"name": "Confetti", "particles": {"gravity": 10},
    "components": {"AFCParticleSystemGravityFixPerScreen": {}}})");
  const Ref<AFCParticleSystemGravityFixPerScreen> fix = confetti.GetComponent<AFCParticleSystemGravityFixPerScreen>();
  // Each call halves the gravity on this screen, 10 to 5 to 2.5. The second call starts from the
  // result of the first, so calling once more than intended changes the effect.
  fix->PerformAction();
  fix->PerformAction();
  EXPECT_FLOAT_EQ(confetti.GetComponent<ParticleSystem>()->GetSettings().gravity, 2.5f);
}

TEST_F(KitLayoutTest, TheOrientationAdapterActsOnVeryLongScreensOnly) {
  const char* json = R"({"name": "Arrow", "rect": [10, 10], "components": {
    "AFCVeryLongScreenPositionToOrientationChangeDirection": {"_normal": [40, 0], "_reverse": [-40, 5]}}})";
  // Set before the spawns, because the adapter on a very long screen takes its position while the
  // object is being made. Landscape right selects `_reverse`.
  Orientation::SetDevice(DeviceOrientation::LandscapeRight);
  Screen::SetSize(kLong);
  SceneObject& onLong = AddToCanvas(json);
  EXPECT_THAT(onLong.GetComponent<RectTransform>()->GetAnchoredPosition(), IsNear({0, 0}));

  Screen::SetSize(kVeryLong);
  SceneObject& onVeryLong = AddToCanvas(json);
  EXPECT_THAT(onVeryLong.GetComponent<RectTransform>()->GetAnchoredPosition(), IsNear({-40, 5}));
  // The screen is very long by now, yet the object spawned on the long one still does not move, so
  // the shape counted when that object was made and not at the change.
  ScreenOrientationManager::OnOrientationChange(DeviceOrientation::LandscapeLeft);
  EXPECT_THAT(onVeryLong.GetComponent<RectTransform>()->GetAnchoredPosition(), IsNear({40, 0}));
  EXPECT_THAT(onLong.GetComponent<RectTransform>()->GetAnchoredPosition(), IsNear({0, 0}));
  // The difference is absolute on each axis: 40 - (-40) = 80 and |0 - 5| = 5.
  EXPECT_THAT(onVeryLong.GetComponent<AFCVeryLongScreenPositionToOrientationChangeDirection>()
                  ->GetDifferenceBetweenNormalAndReverse(),
              IsNear({80, 5}));
}

}  // namespace
}  // namespace mivo
