#include "engine/render/graphics.h"
#include "support/pixel_test.h"

namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kPurple{0.5f, 0, 0.5f};

class PageLevelsTest : public PixelTest {};

// Single texels of red and blue, which the halved levels show as purple. A level that is still being filled would
// show its blank rows as black.
TEST_F(PageLevelsTest, AFinerLevelIsFilledOverFramesWhileTheCoarseCopyIsDrawn) {
  constexpr int kSide = 1024;
  Image checks({kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) checks.At(x, y) = Color32::From((x + y) % 2 ? kRed : kBlue);
  }
  AddSprite("checks/checks", checks);
  SceneObject& shown = Spawn(R"({"name": "Checks", "scale": 0.125, "sprite": "checks/checks"})");
  EXPECT_TRUE(Graphics::AwaitPages(10s));

  shown.SetLocalScale(1);
  bool isSharp = false;
  const bool isDone = WaitUntil([&] {
    const Image screen = Graphics::CaptureScreen();
    int sharp = 0, coarse = 0;
    for (int y = 0; y < screen.height; y += 7) {
      for (int x = 0; x + 1 < screen.width; x += 13) {
        const Color left = screen.At(x, y).ToColor(), right = screen.At(x + 1, y).ToColor();
        const bool isCheck = testing::Value(left, IsColor(kRed))
                                 ? testing::Value(right, IsColor(kBlue))
                                 : testing::Value(left, IsColor(kBlue)) && testing::Value(right, IsColor(kRed));
        isCheck ? ++sharp : testing::Value(left, IsColor(kPurple, 0.05f)) ? ++coarse : 0;
      }
    }
    const int samples = ((screen.height + 6) / 7) * ((screen.width - 1 + 12) / 13);
    // Every sample of a frame from one level or the other, never a mixture.
    EXPECT_TRUE(sharp == samples || coarse == samples) << sharp << " sharp and " << coarse << " coarse of " << samples;
    isSharp = sharp == samples;
    return isSharp;
  });
  EXPECT_TRUE(isDone);
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_THAT(ColorAtPixel(100, 50), testing::AnyOf(IsColor(kRed), IsColor(kBlue)));
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A page that is gone, or made finer on the spot, while its finer levels are being filled leaves nothing behind.
TEST_F(PageLevelsTest, APageGoneWhileItsFinerLevelsAreFilledIsLetGo) {
  Image checks({512, 512}, Color32::From(kRed));
  AddSprite("plain/plain", checks);
  SceneObject& shown = Spawn(R"({"name": "Plain", "scale": 0.125, "sprite": "plain/plain"})");
  EXPECT_TRUE(Graphics::AwaitPages(10s));
  shown.SetLocalScale(1);
  Step();
  shown.Destroy();
  for (int frame = 0; frame < 40; ++frame) Step();
  EXPECT_THAT(ColorAtPixel(100, 50), IsColor({0, 0, 0}));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
