#include <SDL_image.h>

#include <fstream>

#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/surface.h"
#include "support/pixel_test.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class TextureTest : public PixelTest {
 protected:
  /// Red above blue, written by a library that knows nothing of our rows.
  std::string MakeFile(bool isJpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 24, SDL_PIXELFORMAT_RGB24);
    const SDL_Rect top{0, 0, 32, 16};
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
    SDL_FillRect(surface, &top, SDL_MapRGB(surface->format, 255, 0, 0));
    const std::filesystem::path path = GetProfile() / "picture";
    isJpeg ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }
};

TEST_F(TextureTest, ASpritesTextureIsThatSpriteAloneAtTheGamesSize) {
  AddSprite("sheet/toys/flag", Stripes({kRed, kBlue}),
            R"({"size": [20, 10], "pivot": [5, 0], "outline": [[[5, 0], [15, 0], [5, 10]]]})");
  const auto sprite = Resources::Load<Sprite>("sheet/toys/flag");
  EXPECT_EQ(sprite->GetName(), "flag");
  EXPECT_THAT(sprite->GetBounds().GetMin(), IsNear({-0.05f, 0}));
  EXPECT_THAT(sprite->GetOutline()[0][1], IsNear({0.1f, 0}));
  EXPECT_THAT(Resources::LoadAll<Sprite>("sheet/toys"), testing::ElementsAre(sprite));
  EXPECT_THAT(Resources::LoadAll<Sprite>("sheet/to"), testing::IsEmpty());

  const Shared<Texture>& texture = sprite->GetTexture();
  EXPECT_EQ(texture->GetSize(), Vector2Int(20, 10));
  EXPECT_EQ(texture->GetPixel(9, 0), kRed);
  EXPECT_EQ(texture->GetPixel(10, 0), kBlue);

  const auto rightHalf = MakeShared<Sprite>(texture, Rect{10, 0, 10, 10}, Vector2(0.5f));
  Spawn(R"({"name": "Half"})").AddComponent<SpriteRenderer>().SetSprite(rightHalf);
  EXPECT_THAT(ColorAt({-0.03f, 0}), IsColor(kBlue));
  texture->SetPixels({10, 0, 10, 10}, std::vector(100, Color32::From(kGreen)));
  EXPECT_THAT(ColorAt({-0.03f, 0}), IsColor(kGreen));
}

TEST_F(TextureTest, ASpriteCutFromItsPageToBeRepeatedIsHeldByTheRendererAloneAndCutAgainWhenRead) {
  AddSprite("sheet/floor", Stripes({kRed, kBlue}), R"({"tile": true})");
  const Shared<Texture> texture = Resources::Load<Texture>("sheet/floor");
  // Twice as wide as the texture, so that it is drawn from a copy of the sprite alone, which repeats.
  const auto twice = MakeShared<Sprite>(texture, Rect{0, 0, 80, 20}, Vector2(0.5f));
  Spawn(R"({"name": "Floor"})").AddComponent<SpriteRenderer>().SetSprite(twice);
  EXPECT_THAT(ColorAt({-0.3f, 0}), IsColor(kRed));
  EXPECT_THAT(ColorAt({0.1f, 0}), IsColor(kRed)) << "the second time";
  EXPECT_FALSE(texture->GetWholeSurface().HoldsPixels());

  EXPECT_EQ(texture->GetPixel(19, 0), kRed);
  EXPECT_EQ(texture->GetPixel(20, 0), kBlue);
  texture->SetPixels({0, 0, 10, 10}, std::vector(100, Color32::From(kGreen)));
  EXPECT_THAT(ColorAt({-0.35f, -0.05f}), IsColor(kGreen));
  EXPECT_THAT(ColorAt({0.05f, -0.05f}), IsColor(kGreen)) << "the second time too";
}

TEST_F(TextureTest, APageIsNotReadUntilItIsDrawn) {
  AddSprite("sheet/flag", Stripes({kRed}));
  AddFile("atlas/sheet.png", "damaged");
  // After the scene's first frame, which has the workers read the pages of what is in it already.
  Step();
  Spawn(R"({"name": "Flag", "sprite": "sheet/flag"})");
  Step();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  ColorAt({0, 0});
  ColorAt({0, 0});
  EXPECT_EQ(ExpectError("atlas/sheet.png"), 1);
}

// A page file that is damaged once its page has been read shows whether it is read again.
TEST_F(TextureTest, APreparedPageIsReadOnceAndKeptWhileTheSceneLasts) {
  AddSprite("near/flag", Stripes({kRed}));
  AddSprite("far/flag", Stripes({kBlue}));
  Spawn(R"({"name": "Near", "sprite": "near/flag"})");
  Spawn(R"({"name": "Far", "position": [50, 0], "sprite": "far/flag"})");
  Graphics::PreparePages();
  AddFile("atlas/near.png", "damaged");
  // The one being decoded is waited for.
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));
  EXPECT_TRUE(Graphics::AwaitPages(10s));
  AddFile("atlas/far.png", "damaged");

  Advance(2min);
  Find("Near")->SetPosition({50, 0});
  Find("Far")->SetPosition({0, 0});
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
}

TEST_F(TextureTest, ASpriteCopiedAheadShowsAsItselfWhenTheViewFirstMeetsIt) {
  AddSprite("near/flag", Stripes({kRed}));
  AddSprite("far/flag", Stripes({kGreen, kBlue}));
  Spawn(R"({"name": "Near", "sprite": "near/flag"})");
  Spawn(R"({"name": "Far", "position": [50, 0], "sprite": "far/flag"})");
  EXPECT_TRUE(Graphics::AwaitPages(10s));
  EXPECT_TRUE(Graphics::CopySpritesAhead(1 << 20));
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));

  Find("Near")->SetPosition({50, 0});
  Find("Far")->SetPosition({0, 0});
  EXPECT_THAT(ColorAt({-0.1f, 0}), IsColor(kGreen));
  EXPECT_THAT(ColorAt({0.1f, 0}), IsColor(kBlue));
}

// Single texels of red and blue, which the page's halved level shows as purple. Both a sprite that is copied into the
// shared page and one too large for it, which is drawn from its page.
TEST_F(TextureTest, APageDrawnFinerThanPreparedIsDrawnCoarseUntilTheWorkersHaveMadeIt) {
  constexpr Color kPurple{0.5f, 0, 0.5f};
  for (const int side : {40, 720}) {
    SCOPED_TRACE(side);
    Image checks({side, side});
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) checks.At(x, y) = Color32::From((x + y) % 2 ? kRed : kBlue);
    }
    const std::string sheet = fmt::format("checks{}", side);
    AddSprite(sheet + "/checks", checks);
    SceneObject& shown = Spawn(fmt::format(R"({{"name": "Checks", "scale": 0.25, "sprite": "{}/checks"}})", sheet));
    EXPECT_TRUE(Graphics::AwaitPages(10s));
    EXPECT_THAT(ColorAtPixel(100, 50), IsColor(kPurple, 0.05f));

    shown.SetLocalScale(1);
    // Two frames without an upload between them, neither of which makes the full size.
    EXPECT_THAT(ColorAtPixel(100, 50), IsColor(kPurple, 0.05f));
    EXPECT_THAT(ColorAtPixel(101, 50), IsColor(kPurple, 0.05f));
    const auto isSharp = [] {
      const Image screen = Graphics::CaptureScreen();
      const Color left = screen.At(100, 50).ToColor();
      const Color right = screen.At(101, 50).ToColor();
      const auto is = [](Color color, Color expected) { return testing::Value(color, IsColor(expected)); };
      return (is(left, kRed) && is(right, kBlue)) || (is(left, kBlue) && is(right, kRed));
    };
    EXPECT_TRUE(WaitUntil(isSharp));
    // It stays at that level.
    for (int frame = 0; frame < 5; ++frame) {
      Step();
      EXPECT_TRUE(isSharp());
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    shown.Destroy();
    Step();
  }
}

// Columns of single texels, red and blue, which a halved level shows as purple throughout, and which the level itself
// shows as red somewhere and blue somewhere else along a row, however they meet the pixels. A sprite small enough for
// the shared page at both levels, one that is only at the coarser, and one too large for it at either.
TEST_F(TextureTest, AShapeThatGrowsALittleAcrossTheLineBetweenTwoLevelsKeepsTheCoarserUntilItWouldBeEnlarged) {
  const auto columns = [](int side) {
    Image image({side, side});
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) image.At(x, y) = Color32::From(x % 2 ? kRed : kBlue);
    }
    return image;
  };
  const auto isFine = [] {
    const Image screen = Graphics::CaptureScreen();
    float most = 0;
    for (int x = 92; x < 108; ++x) {
      const Color color = screen.At(x, 50).ToColor();
      most = std::max(most, std::abs(color.r - color.b));
    }
    return most > 0.4f;
  };
  for (const int side : {40, 720, 1300}) {
    SCOPED_TRACE(side);
    AddSprite(fmt::format("columns{}/columns", side), columns(side));
    AddSprite(fmt::format("later{}/columns", side), columns(side));
    // Two texels and a little more a pixel, so drawn from the halved level.
    SceneObject& shown =
        Spawn(fmt::format(R"({{"name": "Columns", "scale": 0.47, "sprite": "columns{}/columns"}})", side));
    EXPECT_TRUE(Graphics::AwaitPages(10s));
    EXPECT_FALSE(isFine());

    // Somewhat under two texels a pixel: the halved level would not be enlarged.
    shown.SetLocalScale(0.49f);
    // Nothing is asked of the workers, whether as it is drawn or as the pages are prepared again.
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_FALSE(isFine());
      Step();
    }
    EXPECT_TRUE(Graphics::AwaitPages(10s));
    Step();
    EXPECT_FALSE(isFine());

    shown.SetLocalScale(0.52f);
    EXPECT_TRUE(WaitUntil(isFine));
    shown.Destroy();

    // One seen first at that size gets the finer level, as any new sprite gets the level that suits it best.
    SceneObject& later = Spawn(fmt::format(R"({{"name": "Later", "scale": 0.49, "sprite": "later{}/columns"}})", side));
    EXPECT_TRUE(Graphics::AwaitPages(10s));
    EXPECT_TRUE(isFine());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    later.Destroy();
    Step();
  }
}

// Its blank stand-in cannot be made. A worker's failure must not end the program: the drawing fails as it would have
// without a worker, where the engine reports it.
TEST_F(TextureTest, APageThatCannotBeMadeFailsWhereItIsDrawn) {
  AddFile("atlas/huge.json", R"({"pages": [{"file": "atlas/huge.png", "size": [100000, 8]}],
    "sprites": {"flag": {"page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [4, 4]}}})");
  AddFile("atlas/huge.png", Image({8, 8}).EncodePng());
  Spawn(R"({"name": "Flag", "sprite": "huge/flag"})");
  EXPECT_TRUE(Graphics::AwaitPages(10s));
  EXPECT_THROW(Graphics::CaptureScreen(), std::length_error);
}

// A scene loaded over another, as a screen is opened over one, comes without a loading screen.
TEST_F(TextureTest, AScreenOpenedOverASceneHasItsPagesPreparedBeforeItShows) {
  AddSprite("under/flag", Stripes({kGreen}));
  AddSprite("over/flag", Stripes({kRed}));
  AddScene("Under", R"({"children": [{"name": "Camera", "components": {"Camera": {"_size": 0.5}}},
    {"name": "Flag", "position": [0.5, 0], "sprite": "under/flag"}]})");
  AddScene("Over", R"({"children": [{"name": "Flag", "sprite": "over/flag"}]})");
  LoadScene("Under");
  EXPECT_TRUE(Graphics::AwaitPages(10s));
  AddFile("atlas/under.png", "damaged");

  Scenes::Load("Over", LoadMode::Additive);
  Step(2);
  EXPECT_TRUE(Graphics::UploadPreparedPages(10s));
  AddFile("atlas/over.png", "damaged");
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));
  // The scene under it keeps its pages.
  EXPECT_THAT(ColorAt({0.5f, 0}), IsColor(kGreen));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(TextureTest, ANewSceneFreesThePagesThatItDoesNotUse) {
  constexpr std::string_view kScene = R"({"children": [{"name": "Camera", "components": {"Camera": {"_size": 0.5}}},
    {"name": "Kept", "position": [0.5, 0], "sprite": "kept/flag"}, {"name": "Left", "sprite": "left/flag"}]})";
  AddSprite("kept/flag", Stripes({kGreen}));
  AddSprite("left/flag", Stripes({kRed}));
  AddScene("Before", std::string(kScene));
  AddScene("After", R"({"children": [{"name": "Camera", "components": {"Camera": {"_size": 0.5}}},
    {"name": "Kept", "position": [0.5, 0], "sprite": "kept/flag"}]})");
  AddScene("Again", std::string(kScene));
  LoadScene("Before");
  EXPECT_TRUE(Graphics::AwaitPages(10s));
  AddFile("atlas/kept.png", "damaged");
  AddFile("atlas/left.png", "damaged");

  LoadScene("After");
  Step(20);
  EXPECT_THAT(ColorAt({0.5f, 0}), IsColor(kGreen));
  LoadScene("Again");
  EXPECT_THAT(ColorAt({0.5f, 0}), IsColor(kGreen));
  EXPECT_THAT(ColorAt({0, 0}), IsColor(Color::Black()));
  EXPECT_EQ(ExpectError("atlas/left.png"), 1);
}

TEST_F(TextureTest, SamplesWrapsAndGuardsItsBlocks) {
  Texture texture({2, 1}, kRed);
  texture.SetPixel(1, 0, kBlue);
  EXPECT_THAT(texture.SampleBilinear({0.5f, 0.5f}), IsColor({0.5f, 0, 0.5f}));
  EXPECT_THAT(texture.SampleBilinear({0, 0}), IsColor(kRed));
  texture.SetWrapMode(WrapMode::Repeat);
  EXPECT_THAT(texture.SampleBilinear({0, 0}), IsColor({0.5f, 0, 0.5f}));
  EXPECT_EQ(texture.GetPixel(-1, 0), kBlue);

  EXPECT_THROW(texture.GetPixels({1, 0, 2, 1}), std::out_of_range);
  EXPECT_THROW(texture.SetPixels({-1, 0, 2, 1}, std::vector<Color32>(2)), std::out_of_range);
  EXPECT_THROW(texture.SetPixels({0, 0, 2, 1}, std::vector<Color32>(1)), std::invalid_argument);
  texture.Resize({1, 1});
  EXPECT_THAT(texture.GetPixel(0, 0), IsColor({0.5f, 0, 0.5f}));
}

TEST_F(TextureTest, ReadsPngAndJpegFromTheBottomRowAndWritesPngExactly) {
  for (const bool isJpeg : {false, true}) {
    const Shared<Texture> texture = Texture::Decode(MakeFile(isJpeg));
    EXPECT_THAT(texture->GetPixel(0, 0), IsColor(kBlue));
    EXPECT_THAT(texture->GetPixel(0, 31), IsColor(kRed));
    texture->SetPixel(3, 1, {1, 0.5f, 0, 0.25f});
    EXPECT_TRUE(Texture::Decode(texture->EncodePng())->GetImage().pixels == texture->GetImage().pixels);
  }
}

TEST_F(TextureTest, RefusesCorruptAndHugePictures) {
  const std::string png = MakeFile(false);
  const std::string jpeg = MakeFile(true);
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "neither"},
      {"GIF89a", "neither"},
      {png.substr(0, png.size() / 2), "Cannot read"},
      {jpeg.substr(0, jpeg.size() - 10), "cut short"},
      {std::string(png).replace(16, 8, "\x01\x01\x01\x01\x01\x01\x01\x01"), "16843009x16843009"},
      {std::string(jpeg).replace(jpeg.find("\xff\xc0") + 5, 4, "\x1f\x40\x1f\x40"), "8000x8000"},
  };
  for (const auto& [bytes, reason] : cases) {
    EXPECT_FALSE(Texture::Decode(bytes)) << reason;
    EXPECT_TRUE(WasLogged(reason)) << reason;
  }
}

}  // namespace
