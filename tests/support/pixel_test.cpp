/*
 * Gives tests a renderer without a window and reads back the colours that it draws. OnLaunched
 * sets up the device and the camera, on which ColorAt relies to turn a world position into a
 * pixel; ColorAtPixel then captures the screen anew for each question.
 */
#include "support/pixel_test.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "platform/gl/offscreen_device.h"

namespace testing_support {

namespace {

constexpr int kStripeSide = 20;

// The channel that is furthest off decides, alpha included.
MATCHER_P2(IsCloseToColor, expected, tolerance, "is close to #" + expected.ToHex()) {
  const Color off = arg - expected;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance;
}

}  // namespace

void PixelTest::OnLaunched() {
  Services::Provide<RenderDevice, platform::OffscreenDevice>();
  Spawn(R"({"name": "Camera", "components": {"Camera": {"_size": 0.5}}})");
}

// A unit of the world is 100 pixels, so (0, 0) is pixel (100, 50). Rounding down picks the pixel
// that contains the point.
Color PixelTest::ColorAt(Vector2 world) {
  const Vector2 pixel = Camera::GetMain()->WorldToScreen(world);
  return ColorAtPixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

Color PixelTest::ColorAtPixel(int x, int y) { return Graphics::CaptureScreen().At(x, y).ToColor(); }

// Three colours give an image of 60 by 20, with squares starting at 0, 20 and 40.
Image PixelTest::Stripes(std::initializer_list<Color> colors) {
  Image image({kStripeSide * static_cast<int>(colors.size()), kStripeSide});
  for (int index = 0; const Color color : colors) {
    image.Paste(Image({kStripeSide, kStripeSide}, Color32::From(color)), {kStripeSide * index++, 0});
  }
  return image;
}

::testing::Matcher<Color> IsColor(Color expected, float tolerance) { return IsCloseToColor(expected, tolerance); }

}  // namespace testing_support
