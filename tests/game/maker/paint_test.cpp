/*
 * Checks painting at three levels: whole strokes on a PaintableTexture, single stamps of one pixel
 * through Stamper, and the pixel buffers and brush transforms beneath them. PaintTest spawns a
 * blank canvas with a red brush, Stroke feeds it points in world space, and At reads back the
 * pixels. Most positions follow from one conversion: with the canvas centred on the origin, pixel
 * = (world + 0.5) * 100.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/raw_image.h"
#include "game/maker/paint/paintable_texture.h"
#include "game/maker/paint/texture_utils.h"
#include "support/pixel_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlank{255, 255, 255, 0};

Shared<Texture> Filled(Vector2Int size, Color32 color) { return MakeShared<Texture>(Image(size, color)); }
// One pixel is enough to check blending, since the result then depends on the values alone and not
// on position.
Shared<LTexture> Dot(Color32 color) { return LTexture::CreateArrayOnly(Filled({1, 1}, color)); }

/// Red and green tell each pixel's column and row.
Shared<Texture> Numbered(int side) {
  // Coordinates are stored in bytes and counted with byte loops, so side must stay at or below
  // 255. Pixel (2, 3) becomes {2, 3, 0, 255}, which lets a test tell exactly which source pixel
  // ended up where.
  Image image({side, side});
  for (uint8_t y = 0; y < side; ++y) {
    for (uint8_t x = 0; x < side; ++x) image.At(x, y) = {x, y, 0, 255};
  }
  return MakeShared<Texture>(image);
}

/// A canvas of 100 by 100 pixels, from (-0.5, -0.5) to (0.5, 0.5), with a red brush of 4 by 4.
class PaintTest : public PixelTest {
 protected:
  void OnLaunched() override {
    PixelTest::OnLaunched();
    _paint = Spawn(R"({"components": {"SpriteRenderer": {}, "PaintableTexture": {"_environmentType": "Sprite"}}})")
                 .GetComponent<PaintableTexture>();
    _paint->SetSize(100, 100);
    _paint->SetMode(PaintMode::PaintColor);
    _paint->SetColor({1, 0, 0});
    // The brush is blue on purpose: in PaintColor mode only its alpha counts, so strokes must
    // still come out red.
    _paint->SetBrush(Filled({4, 4}, kBlue));
  }

  // Goes straight to the painting calls without a pointer. Every stroke needs its start and stop,
  // and flags such as DidLastPaintAffectedPixels are read after it returns.
  void Stroke(std::initializer_list<Vector2> points) {
    _paint->APIPaintingStart();
    for (const Vector2 point : points) _paint->APIPaintingPaint(point);
    _paint->APIPaintingStop();
  }
  Color32 At(int x, int y) { return _paint->GetTexture()->GetImage().At(x, y); }

  // A test may replace this with another canvas; Stroke and At then work on the new one.
  Ref<PaintableTexture> _paint;
};

TEST_F(PaintTest, AFingerDrawsAnUnbrokenLineThatShowsAndSounds) {
  std::vector<std::string> sounds;
  _paint->PlayBeginPaintSoundAction.Add(_paint, [&] { sounds.push_back("begin"); });
  _paint->StartPaintSoundLoopAction.Add(_paint, [&] { sounds.push_back("loop"); });
  _paint->StopSoundLoopAction.Add(_paint, [&] { sounds.push_back("stop"); });
  Play("press @-0.4,0.2\nmove @0.4,0.2\nrelease\nwait 0.1");

  // World y 0.2 is row (0.2 + 0.5) * 100 = 70, and x from -0.4 to 0.4 is columns 10 to 90. No gap
  // is allowed between the two ends.
  for (int x = 10; x < 90; ++x) ASSERT_EQ(At(x, 70), kRed) << x;
  EXPECT_THAT(ColorAt({0, 0.2f}), IsColor({1, 0, 0}));
  EXPECT_THAT(ColorAt({0, 0}), IsColor({0, 0, 0}));
  EXPECT_THAT(sounds, ElementsAre("loop", "begin", "stop"));
}

TEST_F(PaintTest, AFastStrokeIsStampedAtEverySpacingAndThenAtItsEnd) {
  _paint->SetBrush(Filled({48, 2}, kBlue));
  std::vector<int> stamps;
  // Positions are kept as whole thousandths so that they can be compared exactly.
  _paint->OnPaintPositionAction.Add(_paint, [&](Vector2 at) { stamps.push_back(RoundToInt(at.x * 1000)); });
  Stroke({{0, 0}, {0.275f, 0}});
  // Stamps fall every 0.05. The stroke of 0.275 is five and a half spacings long, so the sixth
  // stamp lands past the end at 0.3 and a last one is put on the end itself.
  EXPECT_THAT(stamps, ElementsAre(0, 50, 100, 150, 200, 250, 300, 275));
}

TEST_F(PaintTest, AStampOnACornerPaintsTheMatchingQuarterOfTheBrush) {
  _paint->SetMode(PaintMode::PaintBrush);
  _paint->SetBrush(Numbered(4));
  Stroke({{-0.5f, -0.5f}});
  // A 4 by 4 brush centred on the corner starts at pixel (-2, -2), so canvas pixel (0, 1) shows
  // brush pixel (2, 3). Column 2 already lies beyond the brush.
  EXPECT_EQ(At(0, 1), (Color32{2, 3, 0, 255}));
  EXPECT_EQ(At(2, 0), kBlank);

  // In pixels this point is far outside the range of an int, and it must still end as a stroke
  // that touches nothing.
  Stroke({{1e20f, 0}});
  EXPECT_FALSE(_paint->DidLastPaintAffectedPixels());
}

TEST_F(PaintTest, PaintLandsUnderTheBrushHoweverTheCanvasIsPlaced) {
  // With the pivot in the corner, local (0, 0) to (1, 1) spans the canvas, so local (0.2, 0.7) is
  // pixel (20, 70) however the object is turned, mirrored or stretched.
  _paint->SetSpritePivot({0, 0});
  _paint->CreateProperTexture(*Filled({100, 100}, kBlank));
  SceneObject& object = _paint->GetObject();
  object.SetPosition({3, 1});
  object.SetRotation(30);
  object.SetLocalScale({-2, 0.5f});
  Stroke({object.TransformPoint({0.2f, 0.7f}), object.TransformPoint({0.8f, 0.7f})});
  for (const int x : {20, 50, 80}) EXPECT_EQ(At(x, 70), kRed) << x;
  // Row 30 is where the line would appear if the canvas were read upside down.
  EXPECT_EQ(At(50, 30), kBlank);

  _paint = Spawn(R"({"rect": {"position": [500, 300]}, "components": {"RawImage": {}, "PaintableTexture": {}}})")
               .GetComponent<PaintableTexture>();
  _paint->SetTexture(Filled({40, 20}, kBlue));
  _paint->SetBrush(Dot(kRed));
  Stroke({_paint->GetObject().GetPosition() + Vector2(10, -5)});
  // A point 10 right of and 5 below the centre of a 40 by 20 picture is pixel (20 + 10, 10 - 5).
  EXPECT_EQ(_paint->GetComponent<RawImage>()->GetTexture()->GetImage().At(30, 5), kBlue);
}

TEST_F(PaintTest, ErasingBringsBackThePictureThatItBeganWith) {
  _paint->SetTextureToPaintOn(Numbered(100));
  Stroke({{0, 0}});
  EXPECT_EQ(At(50, 51), kRed);
  _paint->SetMode(PaintMode::Erase);
  Stroke({{0, 0}});
  // Erasing restores the pixel of the starting picture, here its own column and row, and does not
  // make it clear.
  EXPECT_EQ(At(50, 51), (Color32{50, 51, 0, 255}));
}

TEST_F(PaintTest, ASmallSourceCanBePlacedOnceAndAChangeOfModeForgetsIt) {
  _paint->SetMode(PaintMode::PaintTexture);
  _paint->SetTexture(Numbered(4));
  _paint->SetPaintSingleAndPosition(true, Vector2(0.105f, 0.005f));
  // The brush covers the whole canvas, so only the placement of the source limits what is painted.
  _paint->SetBrush(Filled({100, 100}, kBlue));
  Stroke({{0, 0}});
  // The position is pixel (60, 50), so the 4 by 4 source covers columns 58 to 61 and rows 48 to
  // 51. Pixel (61, 49) is therefore source pixel (3, 1), and columns 57 and 62 are just outside.
  EXPECT_EQ(At(61, 49), (Color32{3, 1, 0, 255}));
  EXPECT_EQ(At(57, 49), kBlank);
  EXPECT_EQ(At(62, 49), kBlank);

  // Setting a mode forgets the placement even when it is the mode already in use.
  _paint->SetMode(PaintMode::PaintTexture);
  Stroke({{0, 0}});
  EXPECT_FALSE(_paint->DidLastPaintAffectedPixels());
}

TEST_F(PaintTest, AMaskOrSourceOfAnotherSizeIsLoggedAndPaintsNothing) {
  _paint->SetMaskFromTexture(Filled({10, 10}, kBlue));
  Stroke({{0, 0}, {0.1f, 0}});
  // The stroke has two points but the message must be logged just once.
  EXPECT_EQ(ExpectError("The mask [10x10] is not the size of the canvas [100x100]!"), 1);

  _paint->SetMask(nullptr);
  _paint->SetMode(PaintMode::PaintTexture);
  _paint->SetTexture(Dot(kBlue));
  Stroke({{0, 0}});
  ExpectError("The source [1x1]");
  EXPECT_EQ(At(50, 50), kBlank);
}

TEST_F(PaintTest, EachModeBlendsAPixelItsOwnWay) {
  using enum PaintMode;
  struct Case {
    const char* name;
    PaintMode mode;
    Color32 before;
    uint8_t brush;
    uint8_t mask;
    float cutoff;
    Color32 after;
  };
  // Brush and mask are alphas out of 255. Blending at 128 turns blue into {128, 0, 127}. A mask of
  // 128 caps a brush of 255 at 128. The source's alpha of 128 counts twice, 128 * 128 / 255 = 64.
  // Erasing by 51 moves the pixel a fifth of the way to clear white, giving alpha 204 in spite of
  // a mask of 10.
  const Case cases[] = {
      {"a clear pixel takes the colour whole", PaintColor, kBlank, 51, 255, 0, {255, 0, 0, 51}},
      {"a painted one is blended", PaintColor, kBlue, 128, 255, 0, {128, 0, 127, 255}},
      {"the mask limits alpha", PaintColor, kBlank, 255, 128, 0, {255, 0, 0, 128}},
      {"a clear mask protects", PaintColor, kBlue, 255, 0, 0, kBlue},
      {"below the cutoff", PaintColor, kBlue, 100, 128, 0.5f, kBlue},
      {"above the cutoff", PaintColor, kBlue, 200, 255, 0.5f, kRed},
      {"a source weighs by its alpha", PaintTexture, kBlank, 255, 255, 0, {0, 200, 0, 64}},
      {"erasing is not limited", Erase, kBlue, 51, 10, 0, {51, 51, 255, 204}},
      {"alpha alone rises", PaintConstrainedAlpha, {1, 2, 3, 10}, 51, 255, 0, {1, 2, 3, 51}},
      {"and never falls", PaintConstrainedAlpha, {1, 2, 3, 200}, 51, 100, 0, {1, 2, 3, 200}},
  };
  for (const Case& c : cases) {
    Stamper stamper;
    stamper.mode = c.mode;
    stamper.canvas = Dot(c.before);
    stamper.brush = Dot({0, 0, 0, c.brush});
    stamper.mask = LMask::Create(Filled({1, 1}, {0, 0, 0, c.mask}));
    stamper.source = Dot({0, 200, 0, 128});
    stamper.color = kRed;
    stamper.cutoff = c.cutoff;
    // A pixel counts wherever the mask is not zero, even if its colour stays the same, as it does
    // below the cutoff.
    EXPECT_EQ(stamper.Stamp({0, 0}).changedPixels, c.mask != 0) << c.name;
    EXPECT_EQ(stamper.canvas->GetPixel(0, 0), c.after) << c.name;
  }
}

TEST_F(PaintTest, CoveringEndsTheSameHoweverManyDabsItTook) {
  for (const float strength : {1.0f, 0.3f}) {
    _paint->CreateProperTexture(*Filled({100, 100}, kBlue));
    _paint->SetMode(PaintMode::PaintCover);
    _paint->SetTexture(Filled({100, 100}, {255, 0, 0, 51}));
    _paint->SetBrushStrength(strength);
    for (int dab = 0; dab < 6; ++dab) Stroke({{0, 0}});
    // The source's alpha of 51 is a fifth, so blue ends at {51, 0, 204}. Plain blending would
    // redden it further with each dab, to about 92 after the second.
    EXPECT_EQ(At(50, 50), (Color32{51, 0, 204, 255})) << strength;
    EXPECT_FALSE(_paint->DidLastPaintChangedPixelsColor());
  }
}

TEST_F(PaintTest, BlocksOutsideABufferAreLoggedAndSkipped) {
  const Shared<LTexture> buffer = LTexture::Create(Numbered(4));
  const std::vector<Color32> reds(4, kRed);
  // Blocks are given as x, y, width and height; here 3 + 2 = 5 is more than the width of 4.
  buffer->SetPixels({3, 0, 2, 2}, reds);
  buffer->SetPixels({-1, 0, 2, 2}, reds);
  buffer->SetPixels({0, 0, 3, 3}, reds);
  EXPECT_TRUE(buffer->GetPixels({0, 3, 2, 2}).empty());
  EXPECT_TRUE(LMask::Create(Numbered(4), {2, 2, 3, 1})->GetAlphas().empty());
  EXPECT_THAT(TakeErrors(), ElementsAre("SetPixels: x + width [5] out of bounds! TotalWidth [4]",
                                        "SetPixels: block [-1, 0, 2, 2] out of bounds!",
                                        "SetPixels: colors is too small! colors.Length [4] and [9] is requied",
                                        "GetPixels: y + height [5] out of bounds! TotalHeight [4]",
                                        "CreateArrayOnly: x + width [5] out of bounds! TotalWidth [4]"));
  // A rejected block is dropped whole and not clipped, so even its part inside the buffer stays
  // unpainted.
  EXPECT_EQ(buffer->GetPixels(), Numbered(4)->GetImage().pixels);
}

TEST_F(PaintTest, BrushesAreScaledFromTheCornerAndTurnedAnticlockwise) {
  const Shared<Texture> half = TextureUtils::ScaleTexture(*Numbered(4), {2, 2});
  EXPECT_THAT(half->GetImage().pixels,
              ElementsAre(Color32{0, 0, 0, 255}, Color32{2, 0, 0, 255}, Color32{0, 2, 0, 255}, Color32{2, 2, 0, 255}));

  // The centre is (4, 4). The pixel to its right, (5, 4), moves to just above it, which is an
  // anticlockwise quarter turn with y pointing up.
  EXPECT_EQ(TextureUtils::RotateTexture(*Numbered(9), 90)->GetImage().At(4, 5), (Color32{5, 4, 0, 255}));
  // At 45 degrees the corner would have to come from about 5.7 pixels beside the centre, outside
  // the image, so it gets the default colour.
  EXPECT_EQ(TextureUtils::RotateTexture(*Numbered(9), 45)->GetImage().At(8, 8), Color32{});
}

}  // namespace
}  // namespace game
