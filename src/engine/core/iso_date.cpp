#include "engine/core/iso_date.h"

#include <date/date.h>

#include <chrono>
#include <locale>
#include <sstream>
#include <string>

#include "engine/core/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

/// Fine enough for the longest fractions of a second that servers write.
using IsoPrecision = chrono::nanoseconds;

/// Whether the whole text is a moment in that form.
template <class Moment>
bool TryParse(std::string_view text, const std::string& form, Moment& moment) {
  std::istringstream stream{std::string(text)};
  stream.imbue(std::locale::classic());
  stream >> date::parse(form, moment);
  return !stream.fail() && stream.peek() == std::istringstream::traits_type::eof();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether the text has whole seconds after its hours and minutes ("2026-03-14T11:00:05"). The date library turns a
/// second that is not there into a number that is no number, and reads the seconds of a clock whose hours or minutes
/// it could not read from memory that was never set; so a clock is read with seconds only when all of "11:00:05" is
/// there, and with the form that fits it otherwise.
bool HasSeconds(std::string_view text) {
  constexpr size_t kClock = std::string_view("2026-03-14T").size();
  constexpr std::string_view kShape = "00:00:00";
  if (text.size() < kClock + kShape.size()) return false;
  for (size_t i = 0; i < kShape.size(); ++i) {
    const char c = text[kClock + i];
    if (kShape[i] == ':' ? c != ':' : !IsDigit(c)) return false;
  }
  return true;
}

int64_t ToMilliseconds(IsoPrecision sinceEpoch) { return chrono::floor<chrono::milliseconds>(sinceEpoch).count(); }

}  // namespace

std::optional<int64_t> ParseIsoDate(std::string_view text) {
  const int64_t localOffset = Clock::GetUtcOffsetSeconds() * int64_t{1000};
  date::sys_time<IsoPrecision> utc;
  date::local_time<IsoPrecision> local;
  constexpr size_t kSeparator = std::string_view("2026-03-14").size();
  if (text.size() > kSeparator) {
    const std::string separator = text[kSeparator] == ' ' ? " " : "T";
    const std::string form = "%F" + separator + (HasSeconds(text) ? "%T" : "%R");
    for (const char* zone : {"Z", "%Ez", "%z"}) {
      if (TryParse(text, form + zone, utc)) return ToMilliseconds(utc.time_since_epoch());
    }
    if (TryParse(text, form, local)) return ToMilliseconds(local.time_since_epoch()) - localOffset;
    return std::nullopt;
  }
  if (TryParse(text, "%F", local)) return ToMilliseconds(local.time_since_epoch()) - localOffset;
  return std::nullopt;
}

}  // namespace engine
