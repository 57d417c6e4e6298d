/*
 * Checks how encoded pictures are decoded off the main thread and handed back as textures during
 * later frames. A test queues decodes, steps the app, and then looks at which have finished and
 * what their textures hold. The first group covers order, the share of texels a frame may bring
 * back, failed input and the end of a run. The second group draws through the real renderer and
 * reads pixels off the screen. Much of the timing hangs on the static flag IsSteady: while it is
 * on, a step waits for the workers, so frame counts are exact.
 */
#include "engine/render/texture_decode.h"

#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "support/app_test.h"
#include "support/pixel_test.h"

namespace {

using namespace testing_support;

class TextureDecodeTest : public AppTest {
 protected:
  // A fill with an alpha below 255 gives a see-through picture; by default it is solid red.
  static std::string MakePng(Vector2Int size, Color32 fill = {255, 0, 0, 255}) { return Image(size, fill).EncodePng(); }

  /// How many of them have come back, frame by frame, until all have.
  static std::vector<int> CountBack(std::vector<std::unique_ptr<TextureDecode>>& decodes, AppTest& test) {
    // Running totals, not the number of each frame: three pictures that return as two and then one
    // give {2, 3}. The length is therefore the number of frames taken, and the last entry is the
    // total.
    std::vector<int> counts;
    // The limit of ten frames ends the loop if a decode never finishes; the last total then falls
    // short and the caller's comparison fails.
    for (int frames = 0; frames < 10; ++frames) {
      test.Step();
      const auto done = std::ranges::count_if(decodes, [](const auto& decode) { return decode->IsDone(); });
      counts.push_back(static_cast<int>(done));
      if (done == std::ssize(decodes)) break;
    }
    return counts;
  }
};

TEST_F(TextureDecodeTest, ComesBackInALaterFrameWithItsPixelsAndName) {
  TextureDecode decode(MakePng({3, 2}, {0, 0, 255, 128}), "cover");
  EXPECT_FALSE(decode.IsDone());
  EXPECT_FALSE(decode.GetTexture());
  Step();
  ASSERT_TRUE(decode.IsDone());
  const Shared<Texture>& texture = decode.GetTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetName(), "cover");
  EXPECT_EQ(texture->GetSize(), Vector2Int(3, 2));
  // The last texel of the 3 by 2 picture, so a wrong row length or a lost row would show.
  EXPECT_TRUE((texture->GetImage().At(2, 1) == Color32{0, 0, 255, 128}));
}

TEST_F(TextureDecodeTest, TheWorkerMakesTheCopyForTheDeviceUntilAnEditSpoilsIt) {
  TextureDecode decode(MakePng({2, 2}, {255, 100, 0, 128}));
  Step();
  ASSERT_TRUE(decode.IsDone());
  Surface& surface = decode.GetTexture()->GetWholeSurface();
  const std::optional<Image> premultiplied = surface.TakePremultiplied();
  ASSERT_TRUE(premultiplied);
  // Each channel is scaled by 128 / 255: 255 becomes 128, 100 becomes 50, and the alpha stays.
  EXPECT_TRUE((premultiplied->At(1, 1) == Color32{128, 50, 0, 128}));
  EXPECT_TRUE((decode.GetTexture()->GetImage().At(1, 1) == Color32{255, 100, 0, 128})) << "the game sees it straight";

  TextureDecode edited(MakePng({2, 2}));
  Step();
  ASSERT_TRUE(edited.IsDone());
  // The edit comes before the copy is taken, as a copy made from the old pixels would show the
  // picture unedited.
  edited.GetTexture()->SetPixel(0, 0, Color::Clear());
  EXPECT_FALSE(edited.GetTexture()->GetWholeSurface().TakePremultiplied());
}

TEST_F(TextureDecodeTest, APictureThatLetsNothingThroughIsOpaqueUntilItIsWritten) {
  Image clearCorner({4, 4}, Color32{0, 200, 0, 255});
  // One texel, one step below full alpha, is enough to make the whole picture count as
  // see-through.
  clearCorner.At(3, 3).a = 254;
  TextureDecode solid(MakePng({4, 4}));
  TextureDecode seeThrough(clearCorner.EncodePng());
  Step();
  ASSERT_TRUE(solid.IsDone() && seeThrough.IsDone());
  EXPECT_TRUE(solid.GetTexture()->IsOpaque());
  EXPECT_FALSE(seeThrough.GetTexture()->IsOpaque());

  solid.GetTexture()->SetPixel(1, 1, Color::Clear());
  EXPECT_FALSE(solid.GetTexture()->IsOpaque());
}

TEST_F(TextureDecodeTest, WithoutASteadyScriptTheFramesGoOnWhileTheWorkerDecodes) {
  TextureDecode::IsSteady = false;
  TextureDecode decode(MakePng({900, 900}));
  EXPECT_TRUE(WaitUntil([&] { return decode.IsDone(); }));
  EXPECT_EQ(decode.GetTexture()->GetSize(), Vector2Int(900, 900));
}

TEST_F(TextureDecodeTest, WithoutARenderDeviceOnlySoManyTexelsComeBackInAFrameButAlwaysOnePicture) {
  constexpr int kWidth = 512;
  // Half of a frame's share in rows of 512 texels, so two such pictures fill a frame and the third
  // comes back in the next.
  constexpr int kHalfShareHigh = static_cast<int>(TextureDecode::kMostTexelsEachFrame / kWidth / 2);
  const struct {
    std::vector<Vector2Int> sizes;
    std::vector<int> backByFrame;
  } cases[] = {
      // Each is half the share of a frame.
      {{{kWidth, kHalfShareHigh}, {kWidth, kHalfShareHigh}, {kWidth, kHalfShareHigh}}, {2, 3}},
      // Larger than a frame's share alone, and a small one after it waits for the next frame.
      {{{kWidth, 4 * kHalfShareHigh}, {8, 8}}, {1, 2}},
      {{{8, 8}, {8, 8}, {8, 8}}, {3}},
  };
  for (const auto& [sizes, backByFrame] : cases) {
    std::vector<std::unique_ptr<TextureDecode>> decodes;
    // All are queued before the first step, so that they compete for the same frame's share.
    for (const Vector2Int size : sizes) decodes.push_back(std::make_unique<TextureDecode>(MakePng(size)));
    // Comparing the whole list checks the number of frames as well as the total.
    EXPECT_EQ(CountBack(decodes, *this), backByFrame) << sizes.front().x;
  }
}

TEST_F(TextureDecodeTest, ACorruptPictureComesBackEmptyWithAWarning) {
  const std::string png = MakePng({4, 4});
  TextureDecode decode(png.substr(0, png.size() / 2), "broken");
  Step();
  // Done means only that the work is over; a failure shows as an empty texture.
  ASSERT_TRUE(decode.IsDone());
  EXPECT_FALSE(decode.GetTexture());
  EXPECT_TRUE(WasLogged("Cannot read the picture \"broken\""));
}

TEST_F(TextureDecodeTest, TheEndOfTheRunGivesUpWhatIsQueuedAndLeavesNothingWaiting) {
  TextureDecode::IsSteady = false;
  const std::string png = MakePng({1500, 1500});
  std::vector<std::unique_ptr<TextureDecode>> decodes;
  for (int i = 0; i < 8; ++i) decodes.push_back(std::make_unique<TextureDecode>(png));
  Relaunch();
  // A steady script waits for each one; none that was given up may keep it waiting.
  TextureDecode::IsSteady = true;
  EXPECT_EQ(CountBack(decodes, *this).back(), 8);
  // One that was given up counts as done but has no texture, which tells it from one that was
  // decoded.
  const auto givenUp = std::ranges::count_if(decodes, [](const auto& decode) { return !decode->GetTexture(); });
  EXPECT_GE(givenUp, 8 - 2) << "only what the two workers had in hand is decoded";
  EXPECT_TRUE(WasLogged("the run ended before it was decoded"));
}

TEST_F(TextureDecodeTest, OneThatIsDroppedOrLeftAtTheEndOfTheRunIsGivenUp) {
  TextureDecode::IsSteady = false;
  auto dropped = std::make_unique<TextureDecode>(MakePng({1500, 1500}));
  TextureDecode kept(MakePng({1500, 1500}));
  // Dropped while it may still be queued or in a worker's hands, whereas the other outlives the
  // run that it was started in.
  dropped.reset();
  Relaunch();
  TextureDecode after(MakePng({2, 2}));
  Step();
  EXPECT_TRUE(after.IsDone());
}

/// Through the real renderer, which takes a large picture up a few rows a frame before it comes back.
class TextureTakeUpTest : public PixelTest {
 protected:
  static constexpr int kWidth = 512;
  /// As many rows as a frame's share.
  static constexpr int kBand = static_cast<int>(TextureDecode::kMostTexelsEachFrame / kWidth);

  /// Bands as high as a frame's share, from the bottom up.
  static std::string Bands(std::initializer_list<Color> colors) {
    Image image({kWidth, kBand * static_cast<int>(colors.size())});
    for (int index = 0; const Color color : colors) {
      // Row 0 is the bottom one, so the first colour listed ends up lowest.
      image.Paste(Image({kWidth, kBand}, Color32::From(color)), {0, kBand * index++});
    }
    return image.EncodePng();
  }
  int FramesUntilBack(TextureDecode& decode) {
    int frames = 0;
    // Gives up after 20 frames, so callers must still check for a texture; one that is done
    // already returns 0.
    for (; !decode.IsDone() && frames < 20; ++frames) Step();
    return frames;
  }
  /// As high as the camera's view.
  void Show(const Shared<Texture>& texture) {
    // With the height as pixels per unit, the picture is one unit high whatever its size, and
    // spans -0.5 to 0.5 around its centre.
    const float pixelsPerUnit = static_cast<float>(texture->GetHeight());
    Spawn(R"({"name": "Picture"})")
        .AddComponent<SpriteRenderer>()
        .SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit));
  }
  void ExpectBands(Color bottom, Color middle, Color top) {
    // For three equal bands shown by Show(), whose borders lie at about -0.17 and 0.17.
    EXPECT_THAT(ColorAt({0, -0.4f}), IsColor(bottom));
    EXPECT_THAT(ColorAt({0, 0}), IsColor(middle));
    EXPECT_THAT(ColorAt({0, 0.4f}), IsColor(top));
  }
};

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

TEST_F(TextureTakeUpTest, ALargePictureComesBackOverSeveralFramesWholeAndTheNextOfItsSizeSooner) {
  auto first = std::make_unique<TextureDecode>(Bands({kRed, kGreen, kBlue}));
  const int firstFrames = FramesUntilBack(*first);
  EXPECT_GT(firstFrames, 3) << "a frame's share at a time, after the texture is made";
  Show(first->GetTexture());
  ExpectBands(kRed, kGreen, kBlue);

  // Once the picture is gone its texture serves the next of its size, which must show none of the old pixels.
  Find("Picture")->Destroy();
  // Both holders must go, the sprite above and the decode here, before the texture can serve
  // another picture.
  first.reset();
  Step(4);
  // The same colours in another order, so that every band differs from what the old picture had
  // there.
  TextureDecode second(Bands({kBlue, kRed, kGreen}));
  const int secondFrames = FramesUntilBack(second);
  EXPECT_LT(secondFrames, firstFrames);
  // Reuse saves making the texture, but three bands still need three frames' shares.
  EXPECT_GE(secondFrames, 3);
  Show(second.GetTexture());
  ExpectBands(kBlue, kRed, kGreen);
}

TEST_F(TextureTakeUpTest, APictureHeldByTheRendererAloneIsReadExactlyAndCanStillBeWritten) {
  Image picture({kWidth, kBand}, Color32{255, 0, 0, 255});
  // Faint texels would not survive premultiplying: at alpha 3 a red of 200 shrinks to about 2,
  // which scales back to 170, and at alpha 0 all colour is lost.
  picture.At(3, 2) = Color32{200, 100, 50, 3};
  picture.At(4, 2) = Color32{17, 99, 201, 0};
  TextureDecode decode(picture.EncodePng());
  FramesUntilBack(decode);
  const Shared<Texture>& texture = decode.GetTexture();
  ASSERT_TRUE(texture);
  EXPECT_FALSE(texture->GetWholeSurface().HoldsPixels()) << "the renderer's copy is the only one";
  Show(texture);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));

  EXPECT_EQ(texture->GetImage().pixels, picture.pixels) << "see-through pixels too, to the last bit";
  texture->SetPixels({0, 0, kWidth, kBand}, Image({kWidth, kBand}, Color32{0, 0, 255, 255}).pixels);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
  EXPECT_TRUE((texture->GetPixel(3, 2) == Color{0, 0, 1, 1}));
}

TEST_F(TextureTakeUpTest, PicturesOfOneSizeShareADrawCallAndEachKeepsItsOwnEdgeWhenEnlarged) {
  TextureDecode red(Image({2, 2}, Color32{255, 0, 0, 255}).EncodePng());
  TextureDecode blue(Image({2, 2}, Color32{0, 0, 255, 255}).EncodePng());
  Step();
  ASSERT_TRUE(red.IsDone() && blue.IsDone());
  // Each 80 pixels wide, side by side with a gap of 20.
  for (const auto& [texture, x] : {std::pair{red.GetTexture(), -0.5f}, std::pair{blue.GetTexture(), 0.5f}}) {
    // Two texels at 2.5 to a unit make 0.8 units. The red one covers pixels 10 to 90 across and
    // the blue one 110 to 190.
    Spawn(fmt::format(R"({{"name": "Picture", "position": [{}, 0]}})", x))
        .AddComponent<SpriteRenderer>()
        .SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 2.5f));
  }
  // The first frame shows the first alone, as there was no other of its size when it was drawn. Then their sides meet
  // in the shared page, where nothing of the other may show.
  EXPECT_THAT(ColorAtPixel(89, 50), IsColor(kRed));
  EXPECT_EQ(Graphics::GetStatistics().drawCalls, 2);
  EXPECT_THAT(ColorAtPixel(89, 50), IsColor(kRed));
  // These are the outermost pixels of each picture, where blending with a neighbour in the shared
  // page would show first.
  EXPECT_THAT(ColorAtPixel(10, 10), IsColor(kRed));
  EXPECT_THAT(ColorAtPixel(110, 89), IsColor(kBlue));
  EXPECT_THAT(ColorAtPixel(189, 50), IsColor(kBlue));
  EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1);

  // Written into, it is drawn alone, as it now is.
  red.GetTexture()->SetPixel(1, 1, Color{0, 1, 0});
  // The written texel is the upper right quarter of the red picture; the opposite corner must stay
  // red.
  EXPECT_THAT(ColorAtPixel(89, 89), IsColor(kGreen));
  EXPECT_THAT(ColorAtPixel(10, 10), IsColor(kRed));
  EXPECT_EQ(Graphics::GetStatistics().drawCalls, 2);
}

TEST_F(TextureTakeUpTest, APictureThatIsOnlyCheckedComesBackAtOnceWithNoCopyForTheDevice) {
  // Four times a frame's share, which would take several frames if it were meant for drawing.
  TextureDecode checked(Bands({kRed, kGreen, kBlue, kRed}), "download", TextureDecode::Use::Check);
  TextureDecode small(Image({8, 8}, Color32{255, 0, 0, 255}).EncodePng());
  Step();
  ASSERT_TRUE(checked.IsDone());
  EXPECT_EQ(checked.GetTexture()->GetHeight(), 4 * kBand);
  EXPECT_FALSE(checked.GetTexture()->GetWholeSurface().TakePremultiplied());
  // Nothing was handed to the renderer, so the pixels stay in memory, unlike those of a picture
  // taken up for drawing.
  EXPECT_TRUE(checked.GetTexture()->GetWholeSurface().HoldsPixels());
  EXPECT_TRUE(small.IsDone()) << "it took nothing of the frame's share";
}

}  // namespace
