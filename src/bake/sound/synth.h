#pragma once

#include <span>
#include <string>
#include <vector>

namespace bake {

struct Recipe;

inline constexpr int kSampleRate = 32000;

/// The recipe's mono samples; the same recipe always gives the same ones. Throws when it is silent or very long.
std::vector<float> Synthesise(const Recipe& recipe);

/// A 16-bit WAV file.
std::string EncodeWav(std::span<const float> samples);

}  // namespace bake
