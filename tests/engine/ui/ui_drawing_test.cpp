/*
 * Draws canvases and sprites for real and compares single pixels, or whole captures, with the
 * expected colours. A test adds objects to the shared canvas, or spawns a second canvas above it,
 * and reads the screen through At; changing the scene and reading again shows whether the drawing
 * followed the change. Sample points are mostly picked a few pixels either side of an edge, so a
 * shift in size, order or clipping changes a colour. Drawing statistics are used as well, to tell
 * whether hidden objects were skipped.
 */
#include "engine/render/graphics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/pixel_test.h"
#include "ui_test.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kBlack = Color::Black();

// Points given to At count from the centre with y upwards, so (-45, 45) is read at pixel (455,
// 295).
class UiDrawingTest : public WithCanvas<PixelTest> {
 protected:
  /// From the middle of the screen.
  static Color At(int x, int y = 0) { return ColorAtPixel(500 + x, 250 + y); }
};

TEST_F(UiDrawingTest, LaterSiblingsCoverEarlierOnesUnlessACanvasSortsOnItsOwn) {
  SceneObject& red = Add(R"({"rect": [100, 100], "image": "#f00"})");
  Add(R"({"rect": [50, 50], "image": "#00f"})");
  EXPECT_THAT(At(0), IsColor(kBlue));
  EXPECT_THAT(At(40), IsColor(kRed));

  auto& nested = red.AddComponent<Canvas>();
  // An order alone changes nothing: the nested canvas is still drawn in its place among the
  // siblings, under the blue one, until it overrides the sorting.
  nested.SetSortingOrder(1);
  EXPECT_THAT(At(0), IsColor(kBlue));
  nested.SetOverrideSorting(true);
  EXPECT_THAT(At(0), IsColor(kRed));

  // The nested canvas goes dark with its root, even though it sorts on its own.
  _canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_THAT(At(0), IsColor(kBlack));
}

TEST_F(UiDrawingTest, MasksAndGroupsCombineOverGraphicsAndEmbeddedSprites) {
  AddSprite("test/green", Image({200, 200}, Color32::From(kGreen)));
  // The outer mask spans x from -50 to 50 and the inner one y from -50 to 50, so what remains is a
  // square of 100. The two groups multiply to 0.5 * 0.5 = 0.25, for the embedded sprite as for the
  // image.
  Add(R"({"rect": [100, 400], "mask": {}, "components": {"CanvasGroup": {"_alpha": 0.5}}, "children": [
    {"name": "Inner", "rect": [400, 100], "mask": {}, "components": {"CanvasGroup": {"_alpha": 0.5}}, "children": [
      {"name": "Image", "rect": {"size": [200, 200], "position": [-100, 0]}, "image": "#f00"},
      {"name": "Sprite", "position": [100, 0], "scale": 100, "sprite": "test/green",
       "components": {"SpriteRenderer": {"_embedded": true}}}
    ]}]})");
  EXPECT_THAT(At(-45, 45), IsColor({0.25f, 0, 0}));
  EXPECT_THAT(At(45, 45), IsColor({0, 0.25f, 0}));
  // Each point lies over the image or the sprite and within one of the masks, so it is black
  // because the other mask cuts it: (-55, 0) falls outside the outer mask and (-20, 55) outside
  // the inner one.
  for (const Vector2Int& outside : {Vector2Int(-55, 0), {55, 0}, {-20, 55}, {20, -55}}) {
    EXPECT_THAT(At(outside.x, outside.y), IsColor(kBlack));
  }
}

TEST_F(UiDrawingTest, ACameraCanvasSortsAmongSprites) {
  AddSprite("test/green", Image({20, 20}, Color32::From(kGreen)));
  Spawn(R"({"sprite": "test/green", "order": 5})");
  Add(R"({"rect": "stretch", "image": "#f00"})");
  EXPECT_THAT(At(0), IsColor(kRed));
  // As an overlay the canvas covers the sprite whatever its order. In camera mode it takes part in
  // the same sorting, where the sprite's order of 5 puts it in front.
  _canvas->GetComponent<Canvas>()->SetMode(Canvas::Mode::Camera);
  EXPECT_THAT(At(0), IsColor(kGreen));
  // A point near the corner, to see that the canvas still fills the screen after the change of
  // mode.
  EXPECT_THAT(At(495, 245), IsColor(kRed));
}

TEST_F(UiDrawingTest, AnImageTakesStretchesSlicesOrFillsItsSprite) {
  AddSprite("test/flag", Stripes({kRed, kGreen, kBlue}));
  AddSprite("framed/flag", Stripes({kRed, kGreen, kBlue}), R"({"border": [20, 0, 20, 0]})");
  struct Case {
    // The members of the object without its outer braces, which the loop adds.
    std::string json;
    std::vector<std::pair<Vector2Int, Color>> pixels;
  };
  // Two cases need some arithmetic. Clockwise at 0.625 sweeps 225 degrees from the top, so (-100,
  // -140), at about 215 degrees, is painted and (-140, -100), at about 235, is not. The RawImage
  // shows the right half of its texture: x = -120 is a tenth of the way across, which gives 0.5 +
  // 0.1 * 0.5 = 0.55, in the middle stripe.
  const Case cases[] = {
      {R"("image": "test/flag")", {{{-25, 0}, kRed}, {{25, 5}, kBlue}, {{35, 0}, kBlack}, {{0, 15}, kBlack}}},
      {R"("rect": [300, 300], "image": "test/flag")", {{{-100, 140}, kRed}, {{100, 0}, kBlue}}},
      {R"("rect": [300, 300], "image": "framed/flag")", {{{-140, 0}, kRed}, {{-40, 0}, kGreen}, {{140, 0}, kBlue}}},
      {R"("rect": [300, 300], "image": {"sprite": "test/flag", "keepAspect": true})",
       {{{-100, 45}, kRed}, {{-100, 55}, kBlack}}},
      {R"("rect": [300, 300], "image": {"sprite": "test/flag", "fill": "Right", "fillAmount": 0.5})",
       {{{-10, 0}, kBlack}, {{10, 0}, kGreen}, {{100, 0}, kBlue}}},
      {R"("rect": [300, 300], "image": {"sprite": "test/flag", "fill": "Clockwise", "fillAmount": 0.625})",
       {{{145, 145}, kBlue}, {{-100, -140}, kRed}, {{-140, -100}, kBlack}, {{-10, 100}, kBlack}}},
      {R"("rect": [300, 300], "components": {"RawImage": {"_texture": "test/flag", "_uvRect": [0.5, 0, 0.5, 1]}})",
       {{{-120, 0}, kGreen}, {{50, 0}, kBlue}}},
  };
  for (const auto& [json, pixels] : cases) {
    SceneObject& image = Add("{" + json + "}");
    for (const auto& [at, color] : pixels) EXPECT_THAT(At(at.x, at.y), IsColor(color)) << json << " at " << at.x;
    // The image is switched off so that the next case is judged against a bare background.
    image.SetActive(false);
  }
}

TEST_F(UiDrawingTest, AnImageThatWritesTheStencilShapesThoseThatTestIt) {
  // The image that writes comes first because siblings are drawn in order; the mark has to be
  // there before the second image tests for it.
  Add(R"({"rect": [100, 100], "image": {"color": "#f00",
          "material": {"_values": {"_StencilRef": 130, "_StencilOperation": 2}}}})");
  Add(R"({"rect": [400, 20], "image": {"color": "#00f",
          "material": {"_values": {"_StencilRef": 130, "_StencilCompare": 3}}}})");
  // Both points lie within the blue bar, which reaches 200 to either side, but 45 is inside the
  // red square's half width of 50 and 55 is beyond it.
  EXPECT_THAT(At(45), IsColor(kBlue));
  EXPECT_THAT(At(55), IsColor(kBlack));
}

TEST_F(UiDrawingTest, AnOpaqueScreenOverTheWholeWindowLeavesWhatItHidesUndrawn) {
  AddSprite("test/green", Image({20, 20}, Color32::From(kGreen)));
  AddSprite("tiles/blue", Image({20, 20}, Color32::From(kBlue)), R"({"opaque": true, "tile": true})");
  SceneObject& world = Spawn(R"({"sprite": "test/green", "scale": 100})");
  Add(R"({"rect": [100, 100], "image": "#f00"})");
  // The picture without any screen on top, which has to come back unchanged after each case.
  const Image before = Graphics::CaptureScreen();

  struct Case {
    std::string screen;
    bool hides;
  };
  // The screens that must not hide anything fail by little: 999 leaves a column of the 1000
  // uncovered, and the alpha fe is 254 of 255. With a mask it is the masked area that counts, so
  // the same large child hides the rest under a full mask but not under one 600 wide.
  const Case cases[] = {
      {R"({"rect": [1000, 500], "image": "#00f"})", true},
      {R"({"rect": "stretch", "image": {"sprite": "tiles/blue", "tiled": true}})", true},
      {R"({"rect": [999, 500], "image": "#00f"})", false},
      {R"({"rect": "stretch", "image": "#0000fffe"})", false},
      {R"({"rect": "stretch", "image": "#00f", "components": {"CanvasGroup": {"_alpha": 0.5}}})", false},
      {R"({"rect": "stretch", "mask": {}, "children": [{"name": "Sky", "rect": [2000, 1000], "image": "#00f"}]})",
       true},
      {R"({"rect": [600, 500], "mask": {}, "children": [{"name": "Sky", "rect": [2000, 1000], "image": "#00f"}]})",
       false},
  };
  for (const auto& [json, hides] : cases) {
    SceneObject& screen = Spawn(R"({"canvas": {"sortingOrder": 1, "referenceSize": [1000, 500]}})");
    Spawn(json, {.parent = &screen});
    Spawn(R"({"rect": [50, 50], "image": "#fff"})", {.parent = &screen});
    // With the world and the lower canvas off, a capture gives what the screen costs by itself. If
    // the screen hides them, switching them on again must add neither vertices nor draw calls; if
    // it does not, both counts must differ.
    world.SetActive(false);
    _canvas->SetActive(false);
    Graphics::CaptureScreen();
    const Graphics::Statistics alone = Graphics::GetStatistics();
    world.SetActive(true);
    _canvas->SetActive(true);
    EXPECT_THAT(At(0), IsColor(Color::White())) << json;
    EXPECT_EQ(Graphics::GetStatistics().vertices == alone.vertices, hides) << json;
    EXPECT_EQ(Graphics::GetStatistics().drawCalls == alone.drawCalls, hides) << json;
    // The screen has to be gone before the next case; the capture after it also shows that objects
    // skipped while hidden are drawn again.
    screen.Destroy();
    Step();
    EXPECT_EQ(Graphics::CaptureScreen().pixels, before.pixels) << json;
  }
}

// A card under its picture: the middle of the card, which the picture hides, is left undrawn, and what shows of the
// card around the picture still does, to the last pixel by its edge.
TEST_F(UiDrawingTest, ACardUnderAnOpaquePictureShowsAroundIt) {
  AddSprite("test/card", Image({60, 60}, Color32::From(kGreen)), R"({"border": [20, 20, 20, 20]})");
  Add(R"({"rect": [300, 200], "image": "test/card"})");
  Add(R"({"rect": [280, 180], "image": "#f00"})");
  // The picture reaches 140 to either side and 90 up and down. A pixel is named by its lower left
  // corner, so the last ones inside are 139 and -140 across, 89 and -90 upwards.
  for (const Vector2Int& inside : {Vector2Int(0, 0), {139, 0}, {-140, 0}, {0, 89}, {0, -90}, {139, 89}}) {
    EXPECT_THAT(At(inside.x, inside.y), IsColor(kRed)) << inside.x << ", " << inside.y;
  }
  // One pixel further out on each side the card must show; (149, 99) is the last pixel in the
  // card's own corner, at 150 by 100.
  for (const Vector2Int& around : {Vector2Int(140, 0), {-141, 0}, {0, 90}, {0, -91}, {149, 99}}) {
    EXPECT_THAT(At(around.x, around.y), IsColor(kGreen)) << around.x << ", " << around.y;
  }
}

TEST_F(UiDrawingTest, AStencilWrittenUnderAScreenStillShapesWhatIsDrawnOnIt) {
  // The blue screen covers this square completely, yet the square still has to be drawn for its
  // stencil: if it were skipped as hidden, the green bar would not appear at 45.
  Add(R"({"rect": [100, 100], "image": {"color": "#f00",
          "material": {"_values": {"_StencilRef": 130, "_StencilOperation": 2}}}})");
  Add(R"({"rect": "stretch", "image": "#00f"})");
  Add(R"({"rect": [400, 20], "image": {"color": "#0f0",
          "material": {"_values": {"_StencilRef": 130, "_StencilCompare": 3}}}})");
  EXPECT_THAT(At(45), IsColor(kGreen));
  EXPECT_THAT(At(55), IsColor(kBlue));
}

TEST_F(UiDrawingTest, ATextIsInkedWhereItIsAlignedAndFollowsAChange) {
  const auto text = Add(R"({"rect": "stretch", "text": {"text": "Hat", "fontSize": 80, "color": "#f00",
                                                         "alignment": "UpperLeft"}})")
                        .GetComponent<Text>();
  const auto redIn = [](const PixelRect& area) {
    // Only pixels of exactly this red are counted, so blended edges of the letters are left out.
    return std::ranges::count(Graphics::CaptureScreen().Cut(area).pixels, Color32::From(kRed));
  };
  // Areas start at their lower left corner: y from 380 to 500 is the top of the screen.
  const PixelRect upperLeft{0, 380, 200, 120};
  const PixelRect lowerRight{800, 0, 200, 120};
  EXPECT_GT(redIn(upperLeft), 300);
  EXPECT_EQ(redIn(lowerRight), 0);

  text->SetAlignment(TextAlignment::LowerRight);
  EXPECT_EQ(redIn(upperLeft), 0);
  EXPECT_GT(redIn(lowerRight), 300);
}

// Each canvas gathers again only when its own branch changes; what moves between canvases leaves the one and joins the
// other.
TEST_F(UiDrawingTest, ACanvasFollowsChangesToItsOwnBranchAndMovesBetweenCanvases) {
  SceneObject& red = Add(R"({"rect": {"size": [100, 100], "position": [-200, 0]}, "image": "#f00"})");
  SceneObject& front = Spawn(R"({"canvas": {"sortingOrder": 1, "referenceSize": [1000, 500]}})");
  SceneObject& green = Spawn(R"({"rect": [100, 100], "image": "#0f0"})", {.parent = &front});
  SceneObject& blue =
      Spawn(R"({"rect": {"size": [100, 100], "position": [200, 0]}, "image": "#00f"})", {.parent = &front});
  SceneObject& row = Spawn(R"({"rect": {"size": [400, 100], "position": [0, 150]}, "children": [
    {"name": "Left", "rect": {"size": [100, 100], "position": [-100, 0]}, "image": "#f00"},
    {"name": "Right", "rect": {"size": [100, 100], "position": [100, 0]}, "image": "#00f"}]})",
                           {.parent = &front});
  EXPECT_THAT(At(-200), IsColor(kRed));
  EXPECT_THAT(At(0), IsColor(kGreen));
  EXPECT_THAT(At(200), IsColor(kBlue));
  EXPECT_THAT(At(-100, 150), IsColor(kRed));

  // A change deep in one branch, its siblings kept as they were gathered.
  row.GetChild(0).SetActive(false);
  EXPECT_THAT(At(-100, 150), IsColor(kBlack));
  EXPECT_THAT(At(100, 150), IsColor(kBlue));
  EXPECT_THAT(At(0), IsColor(kGreen));
  // A group added later must reach what was already gathered. Right stays clear from here on,
  // while Left comes back below.
  row.GetChild(1).AddComponent<CanvasGroup>().SetAlpha(0);
  EXPECT_THAT(At(100, 150), IsColor(kBlack));
  row.GetChild(0).SetActive(true);
  EXPECT_THAT(At(-100, 150), IsColor(kRed));

  red.SetActive(false);
  EXPECT_THAT(At(-200), IsColor(kBlack));
  EXPECT_THAT(At(200), IsColor(kBlue));

  // Green keeps its place in the middle, so the colour alone does not tell which canvas draws it.
  // Switching _canvas off does: green goes with it and blue, on the other canvas, stays.
  green.SetParent(_canvas, false);
  EXPECT_THAT(At(0), IsColor(kGreen));
  _canvas->SetActive(false);
  EXPECT_THAT(At(0), IsColor(kBlack));
  EXPECT_THAT(At(200), IsColor(kBlue));
  _canvas->SetActive(true);

  // Blue moves to the back, white is added over it, and blue then moves to the front again.
  // Destroying blue uncovers the white square in the same place.
  blue.SetAsFirstSibling();
  Spawn(R"({"rect": {"size": [100, 100], "position": [200, 0]}, "image": "#fff"})", {.parent = &front});
  blue.SetAsLastSibling();
  EXPECT_THAT(At(200), IsColor(kBlue));
  blue.Destroy();
  Step();
  EXPECT_THAT(At(200), IsColor(Color::White()));
  EXPECT_THAT(At(0), IsColor(kGreen));
}

}  // namespace
