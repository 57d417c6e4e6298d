/*
 * Synthesises a recipe into samples and packs samples as a WAV file. Synthesise lets PlayVoice add
 * each voice to one growing mix, lays the echo over it, fits it to length by wrapping a loop or
 * fading a single clip, and scales it last, when nothing more can change the peak. Times turn into
 * sample counts in Samples, which also enforces the longest duration.
 */
#include "bake/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/note_player.h"
#include "bake/sound/recipe.h"
#include "bake/sound/score.h"

namespace bake {
namespace {

constexpr float kLongestSeconds = 180;
constexpr float kFaintestEcho = 0.01f;
/// The end of a clip is faded for this long, so that one that is cut short does not click.
constexpr float kFadeSeconds = 0.01f;

size_t Samples(float seconds) {
  if (seconds > kLongestSeconds) throw std::runtime_error("it lasts more than three minutes");
  // A negative time counts as 0, since it could not become an unsigned count.
  return static_cast<size_t>(std::lround(std::max(seconds, 0.f) * kSampleRate));
}

/// Adds the voice to the mix, which grows to hold it. Returns when its last step ends, not counting the release.
float PlayVoice(const Voice& voice, std::minstd_rand& random, std::vector<float>& mix) {
  const Score score = ParseScore(voice.notes);
  const float roundSeconds = score.length * voice.step;
  for (int round = 0; round < voice.repeat; ++round) {
    for (const Score::Note& note : score.notes) {
      // With a step of 0.12 and a score of 4 steps, a round takes 0.48 s, so a note at step 1 of
      // the second round starts at 0.6 s.
      const float start = voice.start + static_cast<float>(round) * roundSeconds + note.start * voice.step;
      const float seconds = note.length * voice.step;
      // Scatter moves the pitch by up to that many semitones either way. The number is drawn even
      // when scatter is 0.
      const float hertz = note.hertz * std::exp2((voice.transpose + voice.scatter * Signed(random)) / 12);
      const size_t first = Samples(start), count = Samples(seconds + voice.release);
      // Grows before the span is taken, because resizing may move the samples. Earlier, longer
      // notes are never cut.
      mix.resize(std::max(mix.size(), first + count));
      PlayNote(voice, hertz, seconds, random, std::span(mix).subspan(first, count));
    }
  }
  return voice.start + static_cast<float>(voice.repeat) * roundSeconds;
}

void AddEcho(float delaySeconds, float feedback, std::vector<float>& mix) {
  // How many repeats it takes to fade to a hundredth: a feedback of 0.5 needs 6.64, rounded up to
  // 7. Feedback has to lie between 0 and 1 for this to hold.
  const float repeats = std::ceil(std::log(kFaintestEcho) / std::log(feedback));
  const size_t delay = Samples(delaySeconds);
  mix.resize(mix.size() + Samples(repeats * delaySeconds));
  // Going forward, each sample adds one that already holds its own echoes, so a single pass gives
  // all the repeats.
  for (size_t i = delay; i < mix.size(); ++i) mix[i] += mix[i - delay] * feedback;
}

/// What rings on past the end of a loop is heard at its start.
void WrapAround(size_t length, std::vector<float>& mix) {
  // In a loop of 4 samples, sample 9 is added to sample 1. The test of the length guards the
  // remainder against division by zero.
  for (size_t i = length; length > 0 && i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void CutOff(size_t length, std::vector<float>& mix) {
  mix.resize(length);
  const size_t fade = std::min(Samples(kFadeSeconds), length);
  // Counts back from the end: the last sample becomes 0, and the gain climbs towards 1 over 320
  // samples, or over the whole clip if it is shorter.
  for (size_t i = 0; i < fade; ++i) mix[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Normalise(float volume, std::vector<float>& mix) {
  float peak = 0;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  // An empty mix ends here too, before the division by the peak.
  if (peak == 0) throw std::runtime_error("it is silent");
  for (float& sample : mix) sample *= volume / peak;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
  std::vector<float> mix;
  // Made anew with its default seed on each call, which keeps the result repeatable. The voices
  // draw from it in turn, so their order matters.
  std::minstd_rand random;
  float scoreSeconds = 0;
  for (const Voice& voice : recipe.voices) scoreSeconds = std::max(scoreSeconds, PlayVoice(voice, random, mix));
  if (recipe.echoFeedback > 0) AddEcho(recipe.echoDelay, recipe.echoFeedback, mix);

  // The score's length leaves out releases and echo, so a loop comes round on the beat.
  const size_t length = Samples(recipe.length > 0 ? recipe.length : scoreSeconds);
  if (recipe.loop) {
    WrapAround(length, mix);
  } else {
    // Without a set length the clip keeps what rings on, and also a rest at the end of the score.
    CutOff(recipe.length > 0 ? length : std::max(length, mix.size()), mix);
  }
  Normalise(recipe.volume, mix);
  return mix;
}

std::string EncodeWav(std::span<const float> samples) {
  // The RIFF size leaves out its own first 8 bytes, so 36 of the header's 44 count.
  constexpr uint32_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytes = 36, kPcm = 1, kChannels = 1;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kSampleBytes);
  std::string wav = "RIFF";
  AppendLittleEndian(wav, kHeaderBytes + dataBytes, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, kFormatBytes, 4);
  AppendLittleEndian(wav, kPcm, 2);
  AppendLittleEndian(wav, kChannels, 2);
  AppendLittleEndian(wav, kSampleRate, 4);
  AppendLittleEndian(wav, kSampleRate * kSampleBytes, 4);
  AppendLittleEndian(wav, kSampleBytes, 2);
  AppendLittleEndian(wav, kSampleBytes * 8, 2);
  wav += "data";
  AppendLittleEndian(wav, dataBytes, 4);
  for (const float sample : samples) {
    // A sample of 0.5 becomes 16384. Negative ones wrap to two's complement, whose low two bytes
    // are what the format stores. Samples must lie within -1 and 1 to fit.
    AppendLittleEndian(wav, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
  }
  return wav;
}

}  // namespace bake
