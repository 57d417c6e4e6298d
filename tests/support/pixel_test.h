#pragma once

#include "engine/render/image.h"
#include "support/app_test.h"

namespace testing_support {

/// An app that can be looked at, through the real renderer. The screen is 200 by 100 pixels, and the object "Camera"
/// shows the world from (-1, -0.5) to (1, 0.5) on black, so that a sprite's pixel is a pixel of the screen.
class PixelTest : public AppTest {
 public:
  PixelTest() { _config.screenSize = {200, 100}; }

  /// Draws the screen as it is now, and gives the colour at a point of the main camera's world.
  static Color ColorAt(Vector2 world);
  /// The same at a pixel, from the lower left.
  static Color ColorAtPixel(int x, int y);

  /// A row of squares of 20 pixels.
  static Image Stripes(std::initializer_list<Color> colors);

 protected:
  void OnLaunched() override;
};

/// `EXPECT_THAT(ColorAt({0, 0}), IsColor({1, 0, 0}))`
::testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02f);

}  // namespace testing_support
