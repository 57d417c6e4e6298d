/*
 * Checks sounds from recipe to clip: short recipes are synthesised in memory and measured, one is
 * baked and read back, and the shipped WAV files are judged. Play turns JSON text into samples,
 * which Level, LargestJump and Faults reduce to numbers or named complaints, so no reference clips
 * are needed. Faults draws on Loudness, ShareOfHighs and StartsAndEndsSmoothly, the first two of
 * which hear the clip through Biquad filters. The helpers keep no state between calls, but Faults
 * and LargestJump need at least one sample.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <complex>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <utility>

#include "bake/bake_test.h"
#include "bake/sound/recipe_file.h"
#include "bake/sound/synth.h"
#include "engine/scene/content.h"

namespace bake {
namespace {

using Samples = std::vector<float>;

/// The last sound among these members of a recipe file.
Samples Play(const std::string& members) {
  return Synthesise(ReadSounds("{" + members + "}", "sounds/test.json").back().recipe);
}

/// The amplitude of one frequency between two times.
double Level(const Samples& samples, double hertz, double from, double to) {
  // Correlating with a complex wave makes the result independent of the tone's phase, and 2 over
  // the sample count scales it to an amplitude: a sine of 0.4 reads as 0.4. A span that runs past
  // the clip's end makes at() throw.
  std::complex<double> sum;
  for (auto i = static_cast<size_t>(from * kSampleRate); i < static_cast<size_t>(to * kSampleRate); ++i) {
    sum += std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate) * double{samples.at(i)};
  }
  return 2 * std::abs(sum) / ((to - from) * kSampleRate);
}

struct Wav {
  Samples samples;
  int sampleRate = 0;
};

Wav ReadWav(const std::filesystem::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  // The buffer has one float per frame and the read below counts single values, so the clip is
  // taken to have one channel.
  Wav wav{.samples = Samples(info.frames), .sampleRate = info.samplerate};
  sf_read_float(file, wav.samples.data(), info.frames);
  sf_close(file);
  return wav;
}

// The step from the last sample to the first counts too, so a click at a loop's seam is found like
// one inside the clip.
float LargestJump(const Samples& samples) {
  float jump = std::abs(samples.front() - samples.back());
  for (size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
  return jump;
}

/// A two-pole filter from the audio cookbook, to hear a clip as a person would.
class Biquad {
 public:
  static Biquad HighPass(double hertz, double q) {
    const double cos = std::cos(Turn(hertz)), alpha = std::sin(Turn(hertz)) / (2 * q);
    return Biquad({(1 + cos) / 2, -(1 + cos), (1 + cos) / 2}, {1 + alpha, -2 * cos, 1 - alpha});
  }
  static Biquad HighShelf(double hertz, double decibels) {
    // The top of the shelf is raised by a squared: for 4 dB, a is 1.26 and the highest tones grow
    // by 1.58, while the lowest keep their level.
    const double a = std::pow(10, decibels / 40), cos = std::cos(Turn(hertz));
    const double root = 2 * std::sqrt(a) * std::sin(Turn(hertz)) / std::numbers::sqrt2;
    return Biquad({a * ((a + 1) + (a - 1) * cos + root), -2 * a * ((a - 1) + (a + 1) * cos),
                   a * ((a + 1) + (a - 1) * cos - root)},
                  {(a + 1) - (a - 1) * cos + root, 2 * ((a - 1) - (a + 1) * cos), (a + 1) - (a - 1) * cos - root});
  }

  // The histories are local and start at zero, so one filter can serve many clips. Each output
  // must be computed before the histories shift.
  std::vector<double> operator()(const std::vector<double>& in) const {
    std::vector<double> out(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
      out[i] = _b[0] * in[i] + _b[1] * x1 + _b[2] * x2 - _a[1] * y1 - _a[2] * y2;
      x2 = std::exchange(x1, in[i]);
      y2 = std::exchange(y1, out[i]);
    }
    return out;
  }

 private:
  Biquad(std::array<double, 3> b, std::array<double, 3> a) {
    for (size_t i = 0; i < 3; ++i) {
      // Dividing by a[0] makes _a[0] equal to 1, which is why the filter's sum leaves it out.
      _b[i] = b[i] / a[0];
      _a[i] = a[i] / a[0];
    }
  }
  static double Turn(double hertz) { return 2 * std::numbers::pi * hertz / kSampleRate; }

  std::array<double, 3> _b, _a;
};

double Energy(const std::vector<double>& samples) {
  return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

/// The level of the loudest fifth of a second, weighted as the ear weights pitch: bass counts less, and what lies above
/// 2 kHz a little more. A shorter clip counts as padded with silence, as it is heard.
double Loudness(const std::vector<double>& samples) {
  constexpr size_t kWindow = kSampleRate / 5;
  const auto weighted = Biquad::HighShelf(1500, 4)(Biquad::HighPass(38, 0.5)(samples));
  double window = 0, loudest = 0;
  for (size_t i = 0; i < weighted.size(); ++i) {
    // A running sum: the newest square enters and the one a full window back leaves.
    window += weighted[i] * weighted[i];
    if (i >= kWindow) window -= weighted[i - kWindow] * weighted[i - kWindow];
    loudest = std::max(loudest, window);
  }
  // Dividing by the full window makes the padding of a short clip count: a steady tone of 0.1 s
  // reads 3 dB lower than one of 0.2 s. The floor turns silence into -120 dB instead of minus
  // infinity.
  return 10 * std::log10(std::max(loudest / kWindow, 1e-12));
}

/// How much of the energy lies above 5 kHz, where sound turns shrill.
double ShareOfHighs(const std::vector<double>& samples) {
  const auto highs = Biquad::HighPass(5000, 0.7)(Biquad::HighPass(5000, 0.7)(samples));
  return Energy(highs) / std::max(Energy(samples), 1e-12);
}

/// Whether the sound may be heard on its own: it rises from silence and falls back to it. Otherwise, as a loop, its
/// last sample must lead into its first no more steeply than the clip itself moves near either end.
bool StartsAndEndsSmoothly(const Samples& samples) {
  constexpr float kSilence = 0.005f;
  if (std::abs(samples.front()) <= kSilence && std::abs(samples.back()) <= kSilence) return true;
  // Ten milliseconds at either end, or half of a very short clip, which keeps the indices below
  // inside it.
  const size_t edge = std::min<size_t>(kSampleRate / 100, samples.size() / 2);
  float steepest = 0;
  for (size_t i = 1; i < edge; ++i) {
    steepest = std::max({steepest, std::abs(samples[i] - samples[i - 1]),
                         std::abs(samples[samples.size() - i] - samples[samples.size() - i - 1])});
  }
  return std::abs(samples.front() - samples.back()) <= 1.5f * steepest + 0.001f;
}

/// What a listener with good ears would object to in a clip.
std::vector<std::string> Faults(const Samples& samples) {
  constexpr float kHighestPeak = 0.5f;  // leaves room for several sounds at once
  constexpr double kLoudest = -16, kFaintest = -38, kHighestShare = 0.1, kLargestOffset = 0.01;
  const std::vector<double> wide(samples.begin(), samples.end());
  std::vector<std::string> faults;
  // max returns the sample itself and not its projected size, so a negative peak such as -0.6
  // needs the outer abs.
  const float peak = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
  if (peak > kHighestPeak) faults.push_back(fmt::format("it peaks at {:.2f}", peak));
  if (const double loudness = Loudness(wide); loudness > kLoudest || loudness < kFaintest)
    faults.push_back(fmt::format("its loudness is {:.1f} dB", loudness));
  if (const double share = ShareOfHighs(wide); share > kHighestShare)
    faults.push_back(fmt::format("{:.0f}% of it lies above 5 kHz", 100 * share));
  if (const double offset = std::accumulate(wide.begin(), wide.end(), 0.0) / static_cast<double>(wide.size());
      std::abs(offset) > kLargestOffset)
    faults.push_back(fmt::format("it is offset by {:.3f}", offset));
  if (!StartsAndEndsSmoothly(samples)) faults.emplace_back("it clicks where it starts, ends or loops round");
  return faults;
}

TEST(SoundTest, NotesChordsAndRestsSoundAtTheirPitchAndTime) {
  // One step of A4, one of rest and two of the chord make 0.8 s, and the release adds 0.01. The
  // span in the rest starts at 0.22 because A4 fades until 0.21. Each tone is expected at half the
  // volume, alone as well as in the chord.
  const Samples tune = Play(R"("a": {"notes": "A4 - | Bb3+1000:2", "step": 0.2, "release": 0.01, "volume": 0.8})");
  EXPECT_NEAR(static_cast<double>(tune.size()) / kSampleRate, 0.81, 0.001);
  EXPECT_NEAR(Level(tune, 440, 0.01, 0.19), 0.4, 0.02);
  EXPECT_EQ(Level(tune, 440, 0.22, 0.39), 0);
  EXPECT_NEAR(Level(tune, 233.08, 0.41, 0.79), 0.4, 0.02);
  EXPECT_NEAR(Level(tune, 1000, 0.41, 0.79), 0.4, 0.02);
}

TEST(SoundTest, ASoundLikeAnotherChangesAllItsVoices) {
  // Twelve semitones double both voices, 220 to 440 Hz and 300 to 600 Hz, and the second voice's
  // gain of 0.5 leaves the first twice as strong.
  const Samples sound = Play(R"("a": {"step": 0.5, "voices": [{"notes": "A3"}, {"notes": "300", "gain": 0.5}]},
                                "b": {"like": "a", "transpose": 12})");
  EXPECT_LT(Level(sound, 220, 0, 0.5), 0.01);
  EXPECT_NEAR(Level(sound, 440, 0, 0.5) / Level(sound, 600, 0, 0.5), 2, 0.1);
}

TEST(SoundTest, EnvelopeSlideFiltersAndEchoShapeTheNote) {
  // The two spans lie 0.5 s apart, which is two decays of 0.25 s that each halve the level, hence
  // a quarter.
  const Samples fading = Play(R"("a": {"notes": "500", "step": 1, "decay": 0.25})");
  EXPECT_NEAR(Level(fading, 500, 0.6, 0.7) / Level(fading, 500, 0.1, 0.2), 0.25, 0.01);

  const Samples sliding = Play(R"("a": {"notes": "500", "step": 0.2, "slide": 12, "release": 1})");
  EXPECT_GT(Level(sliding, 1000, 0.2, 0.3), 0.45);

  const Samples filtered = Play(R"("a": {"notes": "50+500+5000", "step": 1, "highpass": 250, "lowpass": 1000})");
  EXPECT_GT(Level(filtered, 500, 0.1, 0.9), 20 * Level(filtered, 50, 0.1, 0.9));
  EXPECT_GT(Level(filtered, 500, 0.1, 0.9), 20 * Level(filtered, 5000, 0.1, 0.9));

  const Samples echoing = Play(R"("a": {"notes": "500", "step": 0.1, "echo": [0.3, 0.4]})");
  EXPECT_NEAR(Level(echoing, 500, 0.3, 0.4) / Level(echoing, 500, 0, 0.1), 0.4, 0.01);
}

TEST(SoundTest, NeitherALoopsSeamNorACutClicks) {
  // Two steps of 0.25 s must give exactly half a second, so the release may not lengthen the loop.
  // In 0.15 s B3 and A3 drift apart by about four whole cycles (26.94 times 0.15), so A3 hardly
  // adds to the level measured for B3.
  const Samples loop = Play(R"("a": {"notes": "A3 B3", "step": 0.25, "release": 0.4, "loop": true})");
  EXPECT_EQ(loop.size(), kSampleRate / 2u);
  EXPECT_GT(Level(loop, 246.94, 0, 0.15), 0.1) << "the last note rings on over the seam";
  EXPECT_LT(LargestJump(loop), 0.03f);
  // The length stops the note after 22.22 cycles of 220 Hz, away from a whole cycle, where a bare
  // cut would jump.
  EXPECT_LT(LargestJump(Play(R"("a": {"notes": "A3:9", "length": 0.101})")), 0.03f);
}

TEST(SoundTest, AClipIsFaultedForWhatAnEarWouldMind) {
  const Samples gentle = Play(R"("a": {"wave": "marimba", "notes": "C5 G5", "volume": 0.3})");
  EXPECT_THAT(Faults(gentle), testing::IsEmpty());
  EXPECT_THAT(Faults(Play(R"("a": {"notes": "A3 B3", "step": 0.25, "release": 0.4, "loop": true, "volume": 0.2})")),
              testing::IsEmpty());

  // Ending on the highest sample leaves a clip that starts quietly and breaks off at its peak.
  const Samples cut(gentle.begin(), std::ranges::max_element(gentle) + 1);
  Samples offset = gentle;
  for (float& sample : offset) sample += 0.02f;
  // At 0.45 the peak passes, but a sine of that size has a mean square of 0.1, about -10 dB and
  // above the limit of -16. At 0.004 it falls far below -38 dB.
  const std::pair<Samples, std::string> faulty[] = {
      {Play(R"("a": {"notes": "A4", "step": 0.5, "volume": 0.9})"), "peaks"},
      {Play(R"("a": {"notes": "A4", "step": 0.5, "volume": 0.45})"), "loudness"},
      {Play(R"("a": {"notes": "A4", "step": 0.1, "volume": 0.004})"), "loudness"},
      {Play(R"("a": {"wave": "noise", "step": 0.3, "highpass": 4000, "volume": 0.2})"), "above 5 kHz"},
      {offset, "offset"},
      {cut, "clicks"},
  };
  for (const auto& [samples, fault] : faulty) {
    EXPECT_THAT(Faults(samples), testing::Contains(testing::HasSubstr(fault))) << fault;
  }
}

TEST(SoundTest, EveryShippedSoundIsGentleAndClean) {
  const std::filesystem::path folder = engine::Content::BesideProgram() / "sounds";
  size_t count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    EXPECT_THAT(Faults(ReadWav(entry.path()).samples), testing::IsEmpty()) << relative(entry.path(), folder);
    ++count;
  }
  // Without this count, a folder holding no clips would pass.
  EXPECT_GT(count, 100u);
}

TEST_F(BakeTest, ABakedClipReadsBackAsItWasSynthesised) {
  const std::string recipe = R"("hiss": {"wave": "noise", "volume": 1})";
  Put("sounds/ui.json", "{" + recipe + "}");
  Bake();
  const Wav wav = ReadWav(_options.content / "sounds/ui/hiss.wav");
  EXPECT_EQ(wav.sampleRate, kSampleRate);
  // Play reads the recipe under another file name, so the noise must come out the same each time.
  // Pointwise also demands equal lengths.
  EXPECT_THAT(wav.samples, testing::Pointwise(testing::FloatNear(1e-4f), Play(recipe)));
}

}  // namespace
}  // namespace bake
