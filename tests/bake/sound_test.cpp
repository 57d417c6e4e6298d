#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <complex>
#include <numbers>

#include "bake/bake_test.h"
#include "bake/sound/recipe_file.h"
#include "bake/sound/synth.h"

namespace bake {
namespace {

using Samples = std::vector<float>;

/// The last sound among these members of a recipe file.
Samples Play(const std::string& members) {
  return Synthesise(ReadSounds("{" + members + "}", "sounds/test.json").back().recipe);
}

/// The amplitude of one frequency between two times.
double Level(const Samples& samples, double hertz, double from, double to) {
  std::complex<double> sum;
  for (auto i = static_cast<size_t>(from * kSampleRate); i < static_cast<size_t>(to * kSampleRate); ++i) {
    sum += std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate) * double{samples.at(i)};
  }
  return 2 * std::abs(sum) / ((to - from) * kSampleRate);
}

float LargestJump(const Samples& samples) {
  float jump = std::abs(samples.front() - samples.back());
  for (size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
  return jump;
}

TEST(SoundTest, NotesChordsAndRestsSoundAtTheirPitchAndTime) {
  const Samples tune = Play(R"("a": {"notes": "A4 - | Bb3+1000:2", "step": 0.2, "release": 0.01, "volume": 0.8})");
  EXPECT_NEAR(static_cast<double>(tune.size()) / kSampleRate, 0.81, 0.001);
  EXPECT_NEAR(Level(tune, 440, 0.01, 0.19), 0.4, 0.02);
  EXPECT_EQ(Level(tune, 440, 0.22, 0.39), 0);
  EXPECT_NEAR(Level(tune, 233.08, 0.41, 0.79), 0.4, 0.02);
  EXPECT_NEAR(Level(tune, 1000, 0.41, 0.79), 0.4, 0.02);
}

TEST(SoundTest, ASoundLikeAnotherChangesAllItsVoices) {
  const Samples sound = Play(R"("a": {"step": 0.5, "voices": [{"notes": "A3"}, {"notes": "300", "gain": 0.5}]},
                                "b": {"like": "a", "transpose": 12})");
  EXPECT_LT(Level(sound, 220, 0, 0.5), 0.01);
  EXPECT_NEAR(Level(sound, 440, 0, 0.5) / Level(sound, 600, 0, 0.5), 2, 0.1);
}

TEST(SoundTest, EnvelopeSlideFiltersAndEchoShapeTheNote) {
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
  const Samples loop = Play(R"("a": {"notes": "A3 B3", "step": 0.25, "release": 0.4, "loop": true})");
  EXPECT_EQ(loop.size(), kSampleRate / 2u);
  EXPECT_GT(Level(loop, 246.94, 0, 0.15), 0.1) << "the last note rings on over the seam";
  EXPECT_LT(LargestJump(loop), 0.03f);
  EXPECT_LT(LargestJump(Play(R"("a": {"notes": "A3:9", "length": 0.101})")), 0.03f);
}

TEST_F(BakeTest, ABakedClipReadsBackAsItWasSynthesised) {
  const std::string recipe = R"("hiss": {"wave": "noise", "volume": 1})";
  Put("sounds/ui.json", "{" + recipe + "}");
  Bake();
  SF_INFO info{};
  SNDFILE* file = sf_open((_options.content / "sounds/ui/hiss.wav").c_str(), SFM_READ, &info);
  ASSERT_TRUE(file);
  Samples samples(info.frames);
  sf_read_float(file, samples.data(), info.frames);
  sf_close(file);
  EXPECT_EQ(info.samplerate, kSampleRate);
  EXPECT_THAT(samples, testing::Pointwise(testing::FloatNear(1e-4f), Play(recipe)));
}

}  // namespace
}  // namespace bake
