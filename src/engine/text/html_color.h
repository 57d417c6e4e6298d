#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

/// Reads "#rrggbb" and its kin, or one of the basic colour names such as "red", in any case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
