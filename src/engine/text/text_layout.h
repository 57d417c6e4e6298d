#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/text/text_style.h"

namespace engine {

class Texture;
class Typeface;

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

/// A glyph ready to draw. Corners run bottom left, top left, top right, bottom right.
struct GlyphQuad {
  const Shared<Texture>& texture;
  std::array<Vector2, 4> corners;
  Rect uv;
  Color color;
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

  /// Hands out a quad per visible glyph, sharp at that many screen pixels to a unit of the box. Call it on every frame
  /// that draws the text: it allocates nothing once the glyphs are in the atlas, and quads do not outlast the frame.
  template <typename Visit>
  void ForEachQuad(float pixelsPerUnit, Color color, Visit&& visit) const {
    const int rasterSize = RasterSize(pixelsPerUnit);
    for (const PlacedGlyph& glyph : _glyphs) {
      if (const auto quad = QuadOf(glyph, rasterSize, color)) visit(*quad);
    }
  }

 private:
  int RasterSize(float pixelsPerUnit) const;
  std::optional<GlyphQuad> QuadOf(const PlacedGlyph& glyph, int rasterSize, Color color) const;

  std::vector<PlacedGlyph> _glyphs;
  Rect _extent;
  int _fontSize = 0;
  int _lineCount = 0;
};

}  // namespace engine
