/*
 * Scalar and vector helpers that keep no state: what `SmoothDamp` must remember between steps is
 * the caller's `velocity`. `PingPong` and `DeltaAngle` build on `Repeat`, and the conversions to
 * int end in `TruncateToInt`, which handles NaN and overflow.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {

namespace {
constexpr float kTinyLength = 1e-5f;
}

bool Approximately(float a, float b) {
  constexpr float kRelativeSlack = 1e-6f;
  // The smallest slack lets two zeros compare equal, as the test is strict.
  return std::abs(b - a) <
         std::max(kRelativeSlack * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to `length` itself, which becomes 0, as does NaN.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  // From 10 to 350 wraps to 340 and gives -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  constexpr float kShortestTime = 1e-4f;
  const float stiffness = 2 / std::max(smoothTime, kShortestTime);
  const float decay = std::exp(-stiffness * deltaTime);
  const float gap = current - target;
  // This is the spring's exact motion over the step, so a long step stays stable. `pull` needs the
  // old velocity.
  const float pull = (velocity + stiffness * gap) * deltaTime;
  velocity = (velocity - stiffness * pull) * decay;
  const float newGap = (gap + pull) * decay;
  // A change of sign means that the target was passed, so the motion ends there.
  if (newGap * gap >= 0) return target + newGap;
  velocity = 0;
  return target;
}

int TruncateToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Clamped as a double, because the largest int would round up out of range as a float.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

Vector2 Normalized(Vector2 v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : Vector2();
}

Vector2 Rotated(Vector2 v, float degrees) {
  const float sine = std::sin(degrees * kDegreesToRadians);
  const float cosine = std::cos(degrees * kDegreesToRadians);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test prevents a division by zero when `maxStep` is negative.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

bool Approximately(Vector2 a, Vector2 b) { return Distance(a, b) < kTinyLength; }

}  // namespace engine
