#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Reads an ISO 8601 date, with or without a time ("2026-03-14", "2026-03-14T10:00", "2026-03-14 10:00:00.5+02:00"),
/// into milliseconds since 1970. A text without a zone is in the local time of the `Clock`. None when it is no date.
std::optional<int64_t> ParseIsoDate(std::string_view text);

}  // namespace engine
