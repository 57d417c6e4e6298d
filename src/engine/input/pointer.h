#pragma once

#include "engine/core/math.h"

namespace engine {

/// The mouse's pointer id. Fingers count up from 0.
inline constexpr int kMousePointerId = -1;

/// What a pointer did in this frame. A pointer never begins and ends in the same frame.
enum class PointerPhase { Began, Held, Ended, Canceled };

/// A finger, or the mouse with its button down, from the frame of its press to the frame of its release.
struct Pointer {
  int id = kMousePointerId;
  /// In screen pixels, y up.
  Vector2 position;
  /// The movement since the previous frame.
  Vector2 delta;
  PointerPhase phase = PointerPhase::Began;
  /// The frame in which it went down, which tells two presses of one finger apart.
  int pressFrame = 0;

  bool IsDown() const { return phase == PointerPhase::Began || phase == PointerPhase::Held; }
};

}  // namespace engine
