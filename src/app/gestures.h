#pragma once

#include <functional>
#include <map>

#include "app/target.h"

namespace app {

/// A player's fingers, for scripts and tests. Each gesture goes through the real input path and runs the frames that
/// it takes. One that cannot be made throws `PlayError`.
class Gestures {
 public:
  /// How long a finger takes to glide somewhere.
  static constexpr int kGlideFrames = 18;

  explicit Gestures(std::function<void()> stepFrame) : _stepFrame(std::move(stepFrame)) {}

  void Tap(const Target& target, int finger = 0);
  /// Rests at the end, so that what it drags catches up and nothing is flung.
  void Drag(const Target& from, const Target& to, int finger = 0);

  void Press(const Target& target, int finger = 0);
  /// At an even speed, over that many frames.
  void Move(const Target& target, int finger = 0, int frames = 1);
  void Release(int finger = 0);

  void Back();
  /// Notches of the mouse wheel, up being positive, in one frame.
  void Wheel(int notches);

 private:
  void Step(int frames = 1);
  engine::Vector2& PositionOf(int finger);

  std::function<void()> _stepFrame;
  std::map<int, engine::Vector2> _fingersDown;
};

}  // namespace app
