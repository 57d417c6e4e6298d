/*
 * Renders one note by adding sines, noise or both into the caller's buffer. PlayNote works in
 * blocks: for each it derives the pitch, the filter cutoffs and the target loudness from the time
 * since the note began, lets AddPartial fill the block with sines, then passes every sample
 * through noise, filters and envelope. The phases of the partials, the state of the filters and
 * the current loudness carry over from block to block, which keeps the joins smooth.
 */
#include "bake/sound/note_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "bake/sound/recipe.h"
#include "bake/sound/synth.h"

namespace bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.f / kSampleRate;
/// Pitch, filters and envelope are worked out once for this many samples.
constexpr size_t kBlock = 16;
/// Partials above this are left out: they would be shrill, and alias soon after.
constexpr float kHighestHertz = 9000;

/// One sine of a timbre.
struct Partial {
  // A multiple of the note's own frequency. It need not be whole: the bell has 2.76.
  float ratio;
  float gain;
  float fade = 0;  ///< How fast it dies away of itself, per second.
  // Where the sine stands at the start of the next block, in radians.
  float phase = 0;
};

std::vector<Partial> Timbre(Wave wave) {
  switch (wave) {
    case Wave::Sine: return {{1, 1}};
    // Odd partials fall with the square of their number and alternate in sign, as in a triangle's
    // Fourier series: 0.9 / 9 is 0.1 and 0.9 / 25 is 0.036.
    case Wave::Triangle: return {{1, 0.9f}, {3, -0.1f}, {5, 0.036f}, {7, -0.018f}};
    case Wave::Square: return {{1, 0.9f}, {3, 0.28f}, {5, 0.14f}, {7, 0.07f}, {9, 0.03f}};
    case Wave::Saw:
      return {{1, 0.7f}, {2, 0.35f}, {3, 0.22f}, {4, 0.16f}, {5, 0.11f}, {6, 0.08f}, {7, 0.05f}, {8, 0.03f}};
    case Wave::Marimba: return {{1, 1, 6}, {4, 0.25f, 28}, {9.9f, 0.06f, 70}};
    case Wave::Bell: return {{1, 0.8f, 2.5f}, {2, 0.25f, 4}, {2.76f, 0.14f, 7}, {5.4f, 0.06f, 14}};
    case Wave::Pluck: return {{1, 0.8f, 3}, {2, 0.4f, 6}, {3, 0.2f, 10}, {4, 0.1f, 15}, {5, 0.06f, 22}};
    case Wave::Hum: return {{1, 0.6f}, {2, 0.45f}, {3, 0.3f}, {4, 0.08f}, {5, 0.04f}};
    case Wave::Noise: break;
  }
  return {};
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  // The cutoff is held between 0.0005 and 0.45 of the sample rate, which is 16 to 14400 Hz at
  // 32000, because the tangent runs off to infinity at one half.
  void Tune(float hertz) { _slope = std::tan(kPi * std::clamp(hertz * kSampleSeconds, 0.0005f, 0.45f)); }

  float Low(float sample) { return Run(sample).low; }
  float High(float sample) { return Run(sample).high; }

 private:
  struct Bands {
    float low;
    float high;
  };

  // Moves the filter on by one sample, so it must run exactly once per sample. `_band` and `_low`
  // are the memories of its two integrators. A damping of the square root of 2 gives a flat
  // response without a peak at the cutoff.
  Bands Run(float sample) {
    constexpr float kDamping = std::numbers::sqrt2_v<float>;
    const float high = (sample - (kDamping + _slope) * _band - _low) / (1 + _slope * (kDamping + _slope));
    const float band = _slope * high + _band;
    const float low = _slope * band + _low;
    _band = band + _slope * high;
    _low = low + _slope * band;
    return {low, high};
  }

  float _slope = 0;
  float _band = 0;
  float _low = 0;
};

float Swing(const Waver& waver, float time) { return std::sin(2 * kPi * waver.hertz * time); }

/// Rises and falls along quarter sines, so that a release laid over an equal attack keeps noise at an even loudness.
float Loudness(const Voice& voice, float time, float heldSeconds) {
  // An attack or release of 0 takes the first branch and gives 1, so there is no division by zero.
  // Halfway through, the result is about 0.71.
  const auto ease = [](float part, float whole) { return part >= whole ? 1 : std::sin(kPi / 2 * part / whole); };
  const float left = heldSeconds + voice.release - time;
  if (left <= 0) return 0;
  // The decay is a half-life: with 0.5, the note is at half its loudness after half a second and
  // at a quarter after one.
  const float decayed = voice.decay > 0 ? std::exp2(-time / voice.decay) : 1;
  // Tremolo only takes away: a depth of 0.4 moves between 1 and 0.6.
  const float trembled = 1 - voice.tremolo.depth * (1 + Swing(voice.tremolo, time)) / 2;
  return voice.gain * ease(time, voice.attack) * ease(left, voice.release) * decayed * trembled;
}

void AddPartial(Partial& partial, float hertz, float gain, std::span<float> block) {
  const float turn = 2 * kPi * hertz * kSampleSeconds;
  // Each sample of a sine follows from the two before it.
  const float factor = 2 * std::cos(turn);
  // Starts from the sample just before the block and the first one in it. The step below is sin(a
  // + t) = 2 cos(t) sin(a) - sin(a - t), which needs no sine per sample.
  float previous = gain * std::sin(partial.phase - turn), current = gain * std::sin(partial.phase);
  for (float& sample : block) {
    sample += current;
    previous = std::exchange(current, factor * current - previous);
  }
  partial.phase = std::fmod(partial.phase + turn * static_cast<float>(block.size()), 2 * kPi);
}

}  // namespace

void PlayNote(const Voice& voice, float hertz, float seconds, std::minstd_rand& random, std::span<float> mix) {
  std::vector<Partial> partials = Timbre(voice.wave);
  const float noise = voice.wave == Wave::Noise ? 1 : voice.noise;
  Filter lowpass, highpass;
  float loudness = 0;
  for (size_t first = 0; first < mix.size(); first += kBlock) {
    const float time = static_cast<float>(first) * kSampleSeconds;
    // Reaches 1 when the held part ends, so slide and sweep stay at their final value during the
    // release.
    const float progress = std::min(time / seconds, 1.f);
    // Counted in semitones: a slide of 12 doubles the pitch by the end of the note.
    const float bend = voice.slide * progress + voice.vibrato.depth * Swing(voice.vibrato, time);
    const float pitch = hertz * std::exp2(bend / 12);

    std::array<float, kBlock> block{};
    for (Partial& partial : partials) {
      if (pitch * partial.ratio > kHighestHertz) continue;
      AddPartial(partial, pitch * partial.ratio, (1 - noise) * partial.gain * std::exp(-partial.fade * time), block);
    }

    const float swept = std::exp2(voice.sweep * progress / 12);
    if (voice.lowpass > 0) lowpass.Tune(voice.lowpass * swept);
    if (voice.highpass > 0) highpass.Tune(voice.highpass * swept);
    // Loudness moves in a straight line to its value at the start of the next block, since a jump
    // at each block would buzz. Even a note without attack takes its first 16 samples, half a
    // millisecond, to rise.
    const float ramp = (Loudness(voice, time + kBlock * kSampleSeconds, seconds) - loudness) / kBlock;
    for (size_t i = 0; i < std::min(kBlock, mix.size() - first); ++i, loudness += ramp) {
      float sample = block[i];
      // Noise goes in ahead of the filters, so they shape it too. Random numbers are drawn only
      // when there is noise; drawing more or fewer changes every later note that shares the
      // generator.
      if (noise > 0) sample += noise * Signed(random);
      if (voice.lowpass > 0) sample = lowpass.Low(sample);
      if (voice.highpass > 0) sample = highpass.High(sample);
      mix[first + i] += sample * loudness;
    }
  }
}

}  // namespace bake
