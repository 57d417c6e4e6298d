#pragma once

#include "engine/core/math.h"

namespace platform {

/// The part of a window that is the game's screen, in pixels from the window's bottom left corner.
struct Letterbox {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;

  /// All of the window; or, when portrait is forced on a wide window, its shape turned upright in the middle.
  static Letterbox Fit(int windowWidth, int windowHeight, bool isPortraitForced);

  bool Contains(engine::Vector2 windowPoint) const;
  engine::Vector2 ToScreen(engine::Vector2 windowPoint) const { return windowPoint - engine::Vector2(x, y); }

  bool operator==(const Letterbox&) const = default;
};

}  // namespace platform
