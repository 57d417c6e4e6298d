#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/text/text_style.h"

namespace engine {

struct StyledCharacter;

/// A text as glyphs, measured in ems, that can be broken into lines at any width without being shaped again.
class ShapedText {
 public:
  struct Glyph {
    /// Null for a line break.
    Typeface* face = nullptr;
    uint32_t index = 0;
    /// The first character that it stands for.
    char32_t code = 0;
    /// False for a mark that belongs to the glyph before it.
    bool startsCluster = true;
    float advance = 0;
    Vector2 offset{};
    bool italic = false;
    std::optional<Color> color;
  };

  struct Line {
    std::span<const Glyph> glyphs;
    /// Without the spaces at its end.
    float width = 0;
    /// It ends inside a word that is wider than a whole line.
    bool splitsWord = false;
  };

  ShapedText(std::string_view text, const TextStyle& style);

  /// An empty text has no lines.
  std::vector<Line> BreakLines(float maxWidth) const;

  /// From the top of a line down to its baseline.
  float GetAscent() const { return _ascent; }
  /// From one baseline to the next.
  float GetLineStep() const { return _lineStep; }
  float GetHeight(size_t lineCount) const;

 private:
  void AppendRun(Typeface& face, std::span<const StyledCharacter> run);

  std::vector<Glyph> _glyphs;
  float _ascent = 0;
  float _lineHeight = 0;
  float _lineStep = 0;
};

}  // namespace engine
