#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One font file: its measures, shaping and outlines. Lengths are in ems, with y pointing up.
class Typeface {
 public:
  struct Glyph {
    uint32_t index = 0;
    /// Where the first character that it stands for lies in the shaped run.
    uint32_t cluster = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
  };

  /// A glyph's coverage, top row first. `left` and `top` lead from the glyph's origin to its corner, in pixels.
  struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
  };

  /// Bytes that are not a font give a face that is not valid and has no glyphs.
  explicit Typeface(std::string fileBytes);
  ~Typeface();

  bool IsValid() const;
  float GetAscent() const { return _ascent; }
  float GetLineHeight() const { return _lineHeight; }
  bool Has(char32_t character) const;
  float GetAdvance(char32_t character) const;

  /// The glyphs, from left to right, of characters that are given from left to right and share one direction.
  std::vector<Glyph> Shape(std::u32string_view run) const;
  Bitmap Rasterize(uint32_t glyph, int pixelsPerEm);

  /// Whether the character belongs to a script that is read from right to left.
  static bool IsRightToLeft(char32_t character);

 private:
  struct Handles;

  std::string _fileBytes;
  std::unique_ptr<Handles> _handles;
  float _emsPerUnit = 0;
  float _ascent = 0;
  float _lineHeight = 0;
};

}  // namespace engine
