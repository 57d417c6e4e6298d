#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/tween/ease.h"

namespace engine {

/// The stretch of an animation in which something of another length plays, once or several times over.
struct TimeWindow {
  float begin = 0;
  float end = 0;
  float innerLength = 1;
  int times = 1;
  bool isReversed = false;
  /// Set where the window is only part of the time around it: a swing then grows from nothing and dies away.
  bool fadesAtEdges = false;

  /// Nothing outside the window.
  std::optional<float> ToInner(float time) const;
  /// From 0 at either edge to 1 a short ease inside it, for a swing that would otherwise start or stop with a jump.
  float EdgeFade(float time) const;
  float ToOuter(float innerTime, int repeat) const;
};

/// A value at a time. The ease leads into the key; without one the value jumps there.
struct ValueKey {
  float time = 0;
  float value = 0;
  std::optional<Ease> ease;
};

/// What a slot shows from a time on: a name, empty for nothing, or unset to leave it to other motions.
struct ShowKey {
  float time = 0;
  std::optional<std::string> name;
};

/// A swing about the rest value, over the times 0 to 1.
struct Wave {
  enum class Shape { Sine, Hop };

  float amount = 0;
  float cycles = 1;
  float phase = 0;
  Shape shape = Shape::Sine;
};

/// One contribution to a timeline: an animation's own keys, one of its waves, or those of an animation it builds on.
struct Motion {
  using ValueKeys = std::vector<ValueKey>;
  using ShowKeys = std::vector<ShowKey>;

  /// Keys are in order of time, the first at 0.
  std::variant<ValueKeys, ShowKeys, Wave> source;
  /// Lead from the animation's time to the source's, outermost first.
  std::vector<TimeWindow> windows;

  float ValueAt(float time, float restValue) const;
  /// Null where the motion does not say what is shown.
  const std::string* ShownAt(float time) const;
  void Negate();

 private:
  std::optional<float> ToSourceTime(float time) const;
};

}  // namespace engine
