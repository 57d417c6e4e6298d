#pragma once

#include <random>
#include <span>

namespace bake {

struct Voice;

/// A number from -1 to 1. Unlike the standard distributions, it is the same with every standard library.
inline float Signed(std::minstd_rand& random) {
  return 2.f * static_cast<float>(random()) / static_cast<float>(random.max()) - 1;
}

/// Adds one note of a voice to `mix`, which starts where the note does and lasts until its release has ended.
void PlayNote(const Voice& voice, float hertz, float seconds, std::minstd_rand& random, std::span<float> mix);

}  // namespace bake
