/*
 * Works out which part of the window the game draws in, and whether a point of the window falls
 * inside it.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>

namespace platform {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, bool isPortraitForced) {
  const int height = std::max(windowHeight, 1);
  const bool hasBars = isPortraitForced && windowWidth > height;
  // A forced 1920 by 1080 window gives 1080 * 1080 / 1920 = 607 pixels of width, with the left bar
  // (1920 - 607) / 2 = 656 wide.
  const int width = std::max(hasBars ? height * height / windowWidth : windowWidth, 1);
  return {.x = (windowWidth - width) / 2, .y = 0, .width = width, .height = height};
}

bool Letterbox::Contains(engine::Vector2 windowPoint) const {
  const engine::Vector2 point = ToScreen(windowPoint);
  return point.x >= 0 && point.y >= 0 && point.x <= width && point.y <= height;
}

}  // namespace platform
