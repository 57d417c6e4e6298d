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
/// second that is not there into a number that is no number, so each text is read with the one form that fits it.
bool HasSeconds(std::string_view text) {
  constexpr size_t kSecondsColon = std::string_view("2026-03-14T11:00").size();
  return text.size() > kSecondsColon + 2 && text[kSecondsColon] == ':' && IsDigit(text[kSecondsColon + 1]) &&
         IsDigit(text[kSecondsColon + 2]);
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
