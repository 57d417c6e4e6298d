#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A stream of random numbers that is the same on every machine for the same seed. Not for secrets.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  uint64_t Next();
  /// From 0 up to, but not including, 1.
  float Value();
  float Range(float min, float max);
  /// From `min` up to, but not including, `max`; `min` when that is empty.
  int Range(int min, int max);
  Vector2 InsideUnitCircle();

 private:
  uint64_t _state;
};

/// The game's own stream.
namespace Random {

void Seed(uint64_t seed);
RandomStream& GetStream();

inline float Value() { return GetStream().Value(); }
inline float Range(float min, float max) { return GetStream().Range(min, max); }
inline int Range(int min, int max) { return GetStream().Range(min, max); }
inline Vector2 InsideUnitCircle() { return GetStream().InsideUnitCircle(); }

template <class List>
decltype(auto) Pick(List& list) {
  if (std::empty(list)) throw std::out_of_range("nothing to pick from");
  return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace Random

}  // namespace engine
