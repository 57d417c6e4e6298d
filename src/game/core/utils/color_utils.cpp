/*
 * Turns text into a colour through the engine's HTML colour parser. Blank text is caught before
 * it, and both kinds of failure give an empty result.
 */
#include "game/core/utils/color_utils.h"

#include "engine/core/strings.h"
#include "engine/text/html_color.h"

namespace game {

std::optional<Color> ColorUtils::TryGetColorFromHex(std::string_view colorHex) {
  if (Trim(colorHex).empty()) {
    Log::Error("colorHex is null or white space!");
    return {};
  }
  const std::optional<Color> color = ParseHtmlColor(colorHex);
  if (!color) Log::ErrorOnce(fmt::format("Failed to parse colorHex[{}]", colorHex));
  return color;
}

}  // namespace game
