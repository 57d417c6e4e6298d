#pragma once

#include "game/game.h"

namespace game::ColorUtils {

/// Reads "#rrggbb" and its kin, or a colour's name. Anything else is logged.
std::optional<Color> TryGetColorFromHex(std::string_view colorHex);

}  // namespace game::ColorUtils
