/*
 * Turns a 64-bit seed into repeatable numbers: each draw advances the state by a fixed step and
 * scrambles the result, and floats, ranges and points all come from such draws. Named streams are
 * derived from the game seed and their name on first use, so drawing from one does not shift the
 * others. Seeding drops them, so a reference to a named stream must not be kept across it.
 */
#include "engine/core/random.h"
#include "engine/core/named_random.h"

#include <map>
#include <string>

namespace engine {

namespace {

uint64_t gameSeed = 0;
RandomStream gameStream;
std::map<std::string, RandomStream, std::less<>> namedStreams;

/// FNV-1a, the same on every machine.
uint64_t HashName(std::string_view name) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return hash;
}

}  // namespace

// SplitMix64, since the standard distributions differ between libraries.
uint64_t RandomStream::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomStream::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and cannot round
  // up to 1.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

float RandomStream::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting: from -2000000000 to 2000000000 the count is 4000000000, which
  // overflows an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

Vector2 RandomStream::InsideUnitCircle() {
  // Area grows with the square of the radius, so without the root the points would crowd around
  // the centre.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

void Random::Seed(uint64_t seed) {
  gameSeed = seed;
  gameStream = RandomStream(seed);
  namedStreams.clear();
}

RandomStream& Random::GetStream() { return gameStream; }

RandomStream& Random::GetNamedStream(std::string_view name) {
  if (const auto found = namedStreams.find(name); found != namedStreams.end()) return found->second;
  // Mixed through one step of the generator, so that nearby seeds and names do not give overlapping streams.
  const uint64_t seed = RandomStream(gameSeed ^ HashName(name)).Next();
  return namedStreams.emplace(std::string(name), RandomStream(seed)).first->second;
}

}  // namespace engine
