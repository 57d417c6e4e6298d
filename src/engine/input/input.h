#pragma once

#include <span>

#include "engine/input/pointer.h"

namespace engine {

class InputState;

/// The state of the pointers, the wheel and the back key in this frame, for code that polls.
///
/// The primary pointer is the mouse or the first finger. When it lifts, the oldest finger that is still down takes over
/// a frame later, so code that follows the primary pointer sees a release and never a jump.
class Input {
 public:
  static bool PrimaryWentDown();
  static bool PrimaryIsHeld();
  static bool PrimaryWentUp();
  /// In screen pixels, y up. Stays where the pointer last was.
  static Vector2 PrimaryPosition();

  /// The pointers that are down or were released in this frame, oldest first.
  static std::span<const Pointer> Pointers();
  /// Null when there is no such pointer in this frame.
  static const Pointer* FindPointer(int id);
  /// The position of that pointer, or the primary position when there is none.
  static Vector2 PointerPosition(int id);

  /// Notches turned in this frame, up and right being positive.
  static Vector2 Wheel();
  static bool BackWentDown();

  /// While this is off, a press is ignored as long as another pointer is down.
  static void SetMultiTouchEnabled(bool isEnabled);
  static bool IsMultiTouchEnabled();

  /// Where the window, a script or a test reports what the player does. It shows in the next frame.
  static InputState& Feed();
};

}  // namespace engine
