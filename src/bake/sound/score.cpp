/*
 * Parses a line of music into notes with a frequency, a start and a length in steps. ParseScore
 * splits at white space and skips bar lines; AddWord reads one word and moves the score's length
 * on, which is also where the next word starts.
 */
#include "bake/sound/score.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

std::optional<float> PositiveNumber(std::string_view text) {
  float number = 0;
  const char* end = text.data() + text.size();
  // The whole text must be a number, so "440x" fails. Empty or overflowing text leaves the number
  // at 0, which the last test refuses.
  if (std::from_chars(text.data(), end, number).ptr != end || !std::isfinite(number) || number <= 0) return {};
  return number;
}

std::optional<float> Hertz(std::string_view pitch) {
  // A letter's place in the text is its semitones above C: E is at 4 and F at 5.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  constexpr int kA4 = 4 * 12 + 9;
  constexpr float kA4Hertz = 440;
  if (pitch.size() < 2 || pitch.front() < 'A' || pitch.front() > 'G') return PositiveNumber(pitch);

  const std::string_view accidental = pitch.substr(1, pitch.size() - 2);
  const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
  const int octave = pitch.back() - '0';
  if (octave < 0 || octave > 8 || (shift == 0 && !accidental.empty())) return {};
  // For "Eb4" this is 4 * 12 + 4 - 1 = 51, six below A4's 57, which gives about 311 Hz.
  const int semitone = octave * 12 + static_cast<int>(kScale.find(pitch.front())) + shift;
  return kA4Hertz * std::exp2(static_cast<float>(semitone - kA4) / 12);
}

void AddWord(const std::string& word, Score& score) {
  const auto orFail = [&](std::optional<float> value) {
    if (!value) throw std::runtime_error("\"" + word + "\" is not a note");
    return *value;
  };
  const size_t colon = word.find(':');
  const float length = colon == std::string::npos ? 1 : orFail(PositiveNumber(word.substr(colon + 1)));
  if (const std::string chord = word.substr(0, colon); chord != "-") {
    // The added "+" makes a missing pitch show: "C4+" yields "C4" and then an empty pitch, which
    // fails. Without it, getline would end quietly after "C4".
    std::istringstream pitches(chord + "+");
    for (std::string pitch; std::getline(pitches, pitch, '+');) {
      score.notes.push_back({orFail(Hertz(pitch)), score.length, length});
    }
  }
  score.length += length;
}

}  // namespace

Score ParseScore(std::string_view text) {
  Score score;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (word != "|") AddWord(word, score);
  }
  return score;
}

}  // namespace bake
