#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/text/text_style.h"

namespace engine {

class DrawList;
class Typeface;
struct Paint;

/// A glyph at its place in a laid-out text.
struct PlacedGlyph {
  Typeface* face = nullptr;
  uint32_t index = 0;
  /// On the baseline, in the box's space.
  Vector2 origin{};
  bool italic = false;
  /// Set inside a colour tag.
  std::optional<Color> color;
};

/// A UTF-8 text set into a box, strictly from left to right. Layout is free of any resolution and touches no pixels.
class TextLayout {
 public:
  TextLayout() = default;
  /// The box has y pointing up. With `wrap` off it may be empty, and is then the point that the text is aligned to.
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  /// The width of the longest line when nothing wraps, at the style's `fontSize`.
  static float GetPreferredWidth(std::string_view text, const TextStyle& style);
  /// The height of all lines in a box of that width, at the style's `fontSize`.
  static float GetPreferredHeight(std::string_view text, const TextStyle& style, float width);

  /// The rectangle that the lines take up, in the box's space.
  const Rect& GetExtent() const { return _extent; }
  /// The size in use, which best fit may have chosen.
  int GetFontSize() const { return _fontSize; }
  int GetLineCount() const { return _lineCount; }
  std::span<const PlacedGlyph> GetGlyphs() const { return _glyphs; }

  /// Draws it sharp at the size that it has in the list's view. Allocates nothing once its glyphs are in the atlas.
  void Draw(DrawList& list, const Matrix& toWorld, const Paint& paint) const;

 private:
  std::vector<PlacedGlyph> _glyphs;
  Rect _extent;
  int _fontSize = 0;
  int _lineCount = 0;
};

}  // namespace engine
