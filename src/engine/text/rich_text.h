#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/font.h"

namespace engine {

/// A character with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  FontStyle style = FontStyle::Normal;
  std::optional<Color> color;
};

/// Decodes a text and, with `readTags`, applies its <b>, <i> and <color=...> tags on top of `style`.
/// Whatever is not such a tag, or closes none, stays in the text.
std::vector<StyledCharacter> ReadStyledText(std::string_view text, FontStyle style, bool readTags);

}  // namespace engine
