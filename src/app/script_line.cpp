/*
 * Cuts a script line into words and reads single words as seconds, fingers or targets. Unreadable
 * input ends in a PlayError, whose text the player of the script reports.
 */
#include "app/script_line.h"

#include "app/play_error.h"
#include "engine/core/strings.h"

namespace app {

using namespace engine;

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kWordEnds = " \t\r#";
constexpr float kMostSeconds = 24 * 60 * 60;
constexpr int kFingerCount = 10;

// No point is not an error here: the caller goes on to take the word for an object's name.
std::optional<Vector2> ParsePoint(std::string_view word) {
  const size_t comma = word.find(',');
  if (comma == word.npos) return std::nullopt;
  const auto x = ParseFloat(word.substr(0, comma));
  const auto y = ParseFloat(word.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Vector2(*x, *y);
}

}  // namespace

std::vector<std::string> SplitScriptLine(std::string_view line) {
  std::vector<std::string> words;
  size_t start = line.find_first_not_of(kBlanks);
  // For example, tap "Play Button" 1 # go gives three words: tap, Play Button and 1.
  while (start != line.npos && line[start] != '#') {
    const bool isQuoted = line[start] == '"';
    if (isQuoted) ++start;
    // Only a quoted word can end at npos, which means that its closing quote is missing; an
    // unquoted one stops at the end of the line.
    const size_t end = isQuoted ? line.find('"', start) : std::min(line.find_first_of(kWordEnds, start), line.size());
    if (end == line.npos) throw PlayError("a quotation mark is not closed");
    words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kBlanks, isQuoted ? end + 1 : end);
  }
  return words;
}

float ParseSeconds(std::string_view word) {
  const auto seconds = ParseFloat(word);
  // Put as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!seconds || !(*seconds >= 0 && *seconds <= kMostSeconds)) {
    throw PlayError(fmt::format("\"{}\" is not a number of seconds", word));
  }
  return *seconds;
}

int ParseFinger(std::string_view word) {
  const auto finger = ParseInt(word);
  if (!finger || *finger < 0 || *finger >= kFingerCount) {
    throw PlayError(fmt::format("\"{}\" is not a finger from 0 to {}", word, kFingerCount - 1));
  }
  return *finger;
}

Target ParseTarget(std::string_view word) {
  if (const auto point = ParsePoint(word)) return *point;
  const auto worldPoint = word.starts_with('@') ? ParsePoint(word.substr(1)) : std::nullopt;
  // The world point is turned into a screen point now, so it does not follow a camera that moves
  // later.
  return worldPoint ? Target::InWorld(*worldPoint) : Target(word);
}

}  // namespace app
