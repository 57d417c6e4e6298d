/*
 * Turns text into a colour: a leading # sends it straight to the hex parser, and anything else is
 * looked up in a table of names whose values go through that same parser.
 */
#include "engine/text/html_color.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  // The # alone decides, so malformed hex is not tried as a name.
  if (text.starts_with('#')) return Color::FromHex(text);
  for (const auto& [name, hex] : kNamedColors) {
    if (EqualsIgnoreCase(text, name)) return Color::FromHex(hex);
  }
  return std::nullopt;
}

}  // namespace engine
