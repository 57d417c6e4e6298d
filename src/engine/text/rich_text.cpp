/*
 * Turns marked-up text into characters that carry their own style and colour. The reader moves
 * through the text and, at an opening bracket, offers what follows to OpenTags. If that accepts,
 * its state changes and the tag vanishes; if it refuses, the bracket is taken as an ordinary
 * character. Characters get the state that holds where they stand.
 */
#include "engine/text/rich_text.h"

#include "engine/text/html_color.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// In bytes, with both brackets. It bounds the search that each stray opening bracket causes.
constexpr size_t kLongestTag = 32;

/// The tags that are open at a point of the text.
class OpenTags {
 public:
  /// Takes what stands between the brackets. False when that is not a tag.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Open(_bold);
    if (tag == "i") return Open(_italic);
    if (tag == "/b") return Close(_bold);
    if (tag == "/i") return Close(_italic);
    if (tag == "/color") return CloseColor();
    constexpr std::string_view kColor = "color=";
    return tag.starts_with(kColor) && OpenColor(tag.substr(kColor.size()));
  }

  StyledCharacter Style(char32_t code, FontStyle style) const {
    if (_bold > 0) style = style | FontStyle::Bold;
    if (_italic > 0) style = style | FontStyle::Italic;
    return {code, style, _colors.empty() ? std::nullopt : std::optional(_colors.back())};
  }

 private:
  static bool Open(int& depth) {
    ++depth;
    return true;
  }

  static bool Close(int& depth) {
    // Depths are counted, so after two bold tags and one closing tag the text is still bold.
    if (depth == 0) return false;
    --depth;
    return true;
  }

  bool OpenColor(std::string_view value) {
    // A lone quote both starts and ends with a quote, so the size is tested before two characters
    // are cut off.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    const std::optional<Color> color = ParseHtmlColor(value);
    if (color) _colors.push_back(*color);
    return color.has_value();
  }

  bool CloseColor() {
    if (_colors.empty()) return false;
    _colors.pop_back();
    return true;
  }

  int _bold = 0;
  int _italic = 0;
  std::vector<Color> _colors;
};

}  // namespace

std::vector<StyledCharacter> ReadStyledText(std::string_view text, FontStyle style, bool readTags) {
  std::vector<StyledCharacter> characters;
  // A character takes at least one byte, so this is enough room.
  characters.reserve(text.size());
  OpenTags tags;
  while (!text.empty()) {
    if (readTags && text.front() == '<') {
      const size_t end = text.substr(0, kLongestTag).find('>');
      if (end != std::string_view::npos && tags.Apply(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
        continue;
      }
    }
    characters.push_back(tags.Style(utf8::TakeCharacter(text), style));
  }
  return characters;
}

}  // namespace engine
