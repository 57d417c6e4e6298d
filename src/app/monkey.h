#pragma once

#include <functional>

#include "app/gestures.h"
#include "engine/core/random.h"

namespace app {

/// Plays like a toddler: random taps, drags and flicks, mostly on things that react, at times with two fingers.
class Monkey {
 public:
  Monkey(std::function<void()> stepFrame, uint64_t seed);

  /// Ends with all its fingers up, after the gesture during which the time runs out.
  void Play(float seconds);

 private:
  void MakeGesture();
  void Flick();
  void DragWithTwoFingers();
  engine::Vector2 PickPoint();

  std::function<void()> _stepFrame;
  Gestures _gestures;
  engine::RandomStream _random;
};

}  // namespace app
