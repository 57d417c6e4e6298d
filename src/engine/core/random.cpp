#include "engine/core/random.h"

#include <random>

namespace engine {

namespace {
RandomStream gameStream;
}

// SplitMix64, since the standard distributions differ between libraries.
uint64_t RandomStream::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomStream::Value() {
  constexpr int kFloatBits = 24;
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

float RandomStream::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

Vector2 RandomStream::InsideUnitCircle() {
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

void Random::Seed(uint64_t seed) { gameStream = RandomStream(seed); }

RandomStream& Random::GetStream() { return gameStream; }

std::string Random::NewGuid() {
  static std::mt19937_64 generator = [] {
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
    return std::mt19937_64(seed);
  }();
  const uint64_t high = generator();
  const uint64_t low = generator();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace engine
