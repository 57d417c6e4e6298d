/*
 * Builds curves of two keys and evaluates curves as cubic Hermite pieces. Evaluate relies on the
 * keys being sorted by time.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
  const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
  return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
  return {{{fromTime, fromValue}, {toTime, toValue}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly later than the time, so the span below is above zero even where keys
  // share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& previous = *std::prev(next);
  const float span = next->time - previous.time;
  const float t = (time - previous.time) / span;
  const float u = 1 - t;
  // From 0 to 1 with flat slopes, t = 0.25 gives 0.0625 * 2.5 = 0.15625.
  return previous.value * u * u * (1 + 2 * t) + next->value * t * t * (1 + 2 * u) +
         span * t * u * (previous.outSlope * u - next->inSlope * t);
}

}  // namespace engine
