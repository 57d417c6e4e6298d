#pragma once

#include <vector>

namespace engine {

/// A value over time, through keys joined by cubic pieces. In data, a list of `[time, value]`, which are joined by
/// straight lines, or of `[time, value, inSlope, outSlope]`.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
  static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

  /// Holds the first and the last value outside the keys; 0 without keys.
  float Evaluate(float time) const;

  std::vector<Key> keys;
};

}  // namespace engine
