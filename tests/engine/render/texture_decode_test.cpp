#include "engine/render/texture_decode.h"

#include "engine/render/texture.h"
#include "support/app_test.h"

namespace {

using namespace testing_support;

class TextureDecodeTest : public AppTest {
 protected:
  static std::string MakePng(Vector2Int size, Color32 fill = {255, 0, 0, 255}) { return Image(size, fill).EncodePng(); }

  /// How many of them have come back, frame by frame, until all have.
  static std::vector<int> CountBack(std::vector<std::unique_ptr<TextureDecode>>& decodes, AppTest& test) {
    std::vector<int> counts;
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
  EXPECT_TRUE((texture->GetImage().At(2, 1) == Color32{0, 0, 255, 128}));
}

TEST_F(TextureDecodeTest, WithoutASteadyScriptTheFramesGoOnWhileTheWorkerDecodes) {
  TextureDecode::IsSteady = false;
  TextureDecode decode(MakePng({900, 900}));
  EXPECT_TRUE(WaitUntil([&] { return decode.IsDone(); }));
  EXPECT_EQ(decode.GetTexture()->GetSize(), Vector2Int(900, 900));
}

TEST_F(TextureDecodeTest, OnlySoManyTexelsComeBackInAFrameButAlwaysOnePicture) {
  const struct {
    std::vector<Vector2Int> sizes;
    std::vector<int> backByFrame;
  } cases[] = {
      // Each is half the share of a frame.
      {{{1024, 512}, {1024, 512}, {1024, 512}}, {2, 3}},
      // Larger than a frame's share alone, and a small one after it waits for the next frame.
      {{{2048, 1024}, {8, 8}}, {1, 2}},
      {{{8, 8}, {8, 8}, {8, 8}}, {3}},
  };
  for (const auto& [sizes, backByFrame] : cases) {
    std::vector<std::unique_ptr<TextureDecode>> decodes;
    for (const Vector2Int size : sizes) decodes.push_back(std::make_unique<TextureDecode>(MakePng(size)));
    EXPECT_EQ(CountBack(decodes, *this), backByFrame) << sizes.front().x;
  }
}

TEST_F(TextureDecodeTest, ACorruptPictureComesBackEmptyWithAWarning) {
  const std::string png = MakePng({4, 4});
  TextureDecode decode(png.substr(0, png.size() / 2), "broken");
  Step();
  ASSERT_TRUE(decode.IsDone());
  EXPECT_FALSE(decode.GetTexture());
  EXPECT_TRUE(WasLogged("Cannot read the picture \"broken\""));
}

TEST_F(TextureDecodeTest, OneThatIsDroppedOrLeftAtTheEndOfTheRunIsGivenUp) {
  TextureDecode::IsSteady = false;
  auto dropped = std::make_unique<TextureDecode>(MakePng({1500, 1500}));
  TextureDecode kept(MakePng({1500, 1500}));
  dropped.reset();
  Relaunch();
  TextureDecode after(MakePng({2, 2}));
  Step();
  EXPECT_TRUE(after.IsDone());
}

}  // namespace
