#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "platform/sdl/letterbox.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace platform {

/// Reports a window's mouse, touch and key events to `Input`, in the game's screen pixels.
class WindowInput {
 public:
  /// The mouse is reported in points, of which a dense display has fewer than pixels.
  void SetGeometry(engine::Vector2Int points, engine::Vector2Int pixels, const Letterbox& letterbox);
  void Handle(const SDL_Event& event);
  /// For when the window will not hear of the releases.
  void CancelPointers();

 private:
  static constexpr int kMaxFingers = 10;
  /// The system's ids of a touch screen and of a finger on it.
  using FingerKey = std::pair<int64_t, int64_t>;

  void HandleFinger(const SDL_TouchFingerEvent& event);
  void Press(int pointerId, engine::Vector2 windowPoint);
  engine::Vector2 FromFraction(engine::Vector2 fraction) const;
  engine::Vector2 FromMouse(int x, int y) const;

  engine::Vector2 _points{1, 1};
  engine::Vector2 _pixels{1, 1};
  Letterbox _letterbox;
  /// A finger's place here is its pointer id.
  std::array<std::optional<FingerKey>, kMaxFingers> _fingers;
};

}  // namespace platform
