#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace engine {

/// These start as zero. A `Vector3` converts to a `Vector2` by dropping its depth.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

/// Unlike `std::clamp`, this is defined when the limits cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxStep);
/// Wraps into 0 up to, but not including, `length`.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
/// Follows the target like a critically damped spring.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// These saturate, and give 0 for NaN, where a cast would be undefined. Halves round to the even neighbour.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline float LengthSquared(Vector2 v) { return Dot(v, v); }
inline float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
inline Vector2 Abs(Vector2 v) { return {std::abs(v.x), std::abs(v.y)}; }
inline Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
inline Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
/// A vector shorter than 1e-5 gives zero.
Vector2 Normalized(Vector2 v);
/// Turned anticlockwise.
Vector2 Rotated(Vector2 v, float degrees);
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep);
/// Closer than 1e-5.
bool Approximately(Vector2 a, Vector2 b);

/// An affine map of space: where the three axes and the origin end up.
struct Matrix {
  Vector3 x{1, 0, 0};
  Vector3 y{0, 1, 0};
  Vector3 z{0, 0, 1};
  Vector3 origin;

  Vector3 TransformVector(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + origin; }
  Vector2 TransformVector(Vector2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vector2 TransformPoint(Vector2 p) const {
    return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
  }

  /// The map that applies `inner` first.
  Matrix operator*(const Matrix& inner) const {
    return {TransformVector(inner.x), TransformVector(inner.y), TransformVector(inner.z), TransformPoint(inner.origin)};
  }
};

}  // namespace engine

template <>
struct fmt::formatter<engine::Vector2> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(engine::Vector2 v, format_context& context) const {
    return fmt::format_to(context.out(), "({:.2f}, {:.2f})", v.x, v.y);
  }
};
