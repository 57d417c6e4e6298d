/*
 * Shapes a text once into a flat list of glyphs and then cuts that list into lines for any width.
 * The constructor splits the characters into runs of one face and one direction, and AppendRun
 * adds the glyphs of each run. BreakLines parts the list at line breaks and takes lines off each
 * paragraph until it is used up. Its lines are views into the list, so they must not outlive the
 * ShapedText.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include "engine/text/rich_text.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

using Glyphs = std::span<const ShapedText::Glyph>;

/// A box that was sized to a text's preferred width must not wrap it over a rounding error.
constexpr float kWidthTolerance = 1e-3f;

bool IsSpace(char32_t code) { return code == U' '; }
bool AllowsBreakAfter(char32_t code) { return IsSpace(code) || code == U'-' || code == U'\u200B'; }
// A carriage return is dropped here, so a return and a line feed together make a single break.
bool IsUnprintable(char32_t code) { return (code < U' ' && code != U'\n') || code == 0xFEFF || code == 0xFFFF; }

std::vector<StyledCharacter> ReadCharacters(std::string_view text, const TextStyle& style) {
  std::vector<StyledCharacter> characters = ReadStyledText(text, style.fontStyle, style.richText);
  for (StyledCharacter& character : characters) {
    // This comes before the erasing, which would otherwise remove tabs as control characters.
    if (character.code == U'\t') character.code = U' ';
  }
  std::erase_if(characters, [](const StyledCharacter& character) { return IsUnprintable(character.code); });
  return characters;
}

// The line keeps its trailing spaces in glyphs and leaves them out of width. BreakLines relies on
// this, as it advances by the number of glyphs.
ShapedText::Line MakeLine(Glyphs glyphs, bool splitsWord = false) {
  Glyphs inked = glyphs;
  while (!inked.empty() && IsSpace(inked.back().code)) inked = inked.first(inked.size() - 1);
  float width = 0;
  for (const ShapedText::Glyph& glyph : inked) width += glyph.advance;
  return {glyphs, width, splitsWord};
}

/// As much of a paragraph as fits on a line, and at least one cluster.
ShapedText::Line FirstLine(Glyphs paragraph, float maxWidth) {
  // One past the last place to break, or 0 while there is none. With advances of 0.5 and a width
  // of 1.5, "to be" sets it to 3 after the space; the b then reaches 2.0, and the line is "to "
  // with width 1.0.
  size_t wordStart = 0;
  size_t clusterStart = 0;
  float width = 0;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const ShapedText::Glyph& glyph = paragraph[i];
    if (glyph.startsCluster) clusterStart = i;
    width += glyph.advance;
    // A space may hang over the edge, since it does not count towards the line's width.
    if (!IsSpace(glyph.code) && width > maxWidth + kWidthTolerance) {
      if (wordStart > 0) return MakeLine(paragraph.first(wordStart));
      // With clusterStart at 0 the first cluster alone is too wide. It is kept whole, so that the
      // line is not empty and BreakLines moves on.
      if (clusterStart > 0) return MakeLine(paragraph.first(clusterStart), true);
    }
    if (AllowsBreakAfter(glyph.code)) wordStart = i + 1;
  }
  return MakeLine(paragraph);
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style) {
  const Shared<Font> font = style.font ? style.font : Font::GetDefault();
  // This is the font's own face, unless its file is damaged.
  const Typeface* spaceFace = font->GetFaceFor(U' ', style.fontStyle);
  const Typeface& ownFace = spaceFace != nullptr ? *spaceFace : font->GetFace(style.fontStyle);
  // The metrics come from this one face, so a character from a fallback font does not change the
  // line height.
  _ascent = ownFace.GetAscent();
  _lineHeight = ownFace.GetLineHeight();
  _lineStep = _lineHeight * style.lineSpacing;

  const auto faceOf = [&](const StyledCharacter& character) -> Typeface& {
    Typeface* face = font->GetFaceFor(character.code, character.style);
    return face != nullptr ? *face : font->GetFace(character.style);
  };
  const std::vector<StyledCharacter> characters = ReadCharacters(text, style);
  for (auto first = characters.begin(); first != characters.end();) {
    if (first->code == U'\n') {
      // A line break gets a glyph with no face, which BreakLines uses as a divider and leaves out
      // of its lines.
      _glyphs.emplace_back().code = (first++)->code;
      continue;
    }
    Typeface& face = faceOf(*first);
    // Colour and italics do not end a run, as they do not change the face. The first character
    // matches itself, so a run has at least one.
    const auto end = std::find_if(first, characters.end(), [&](const StyledCharacter& next) {
      return next.code == U'\n' || &faceOf(next) != &face ||
             Typeface::IsRightToLeft(next.code) != Typeface::IsRightToLeft(first->code);
    });
    AppendRun(face, {first, end});
    first = end;
  }
}

void ShapedText::AppendRun(Typeface& face, std::span<const StyledCharacter> run) {
  std::u32string codes;
  for (const StyledCharacter& character : run) codes += character.code;

  // Starts out empty so that cluster 0 also counts as new: clusters 0, 0, 1 give true, false,
  // true.
  std::optional<uint32_t> cluster;
  for (const Typeface::Glyph& glyph : face.Shape(codes)) {
    // The cluster is an index into the codes and so into the run. A ligature takes its style and
    // colour from that one character.
    const StyledCharacter& character = run[glyph.cluster];
    _glyphs.push_back({.face = &face,
                       .index = glyph.index,
                       .code = character.code,
                       .startsCluster = cluster != glyph.cluster,
                       .advance = glyph.advance,
                       .offset = {glyph.offsetX, glyph.offsetY},
                       .italic = IsItalic(character.style),
                       .color = character.color});
    cluster = glyph.cluster;
  }
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float maxWidth) const {
  std::vector<Line> lines;
  if (_glyphs.empty()) return lines;
  for (auto first = _glyphs.begin();;) {
    const auto end = std::find_if(first, _glyphs.end(), [](const Glyph& glyph) { return glyph.code == U'\n'; });
    Glyphs paragraph(first, end);
    // The body runs once even for an empty paragraph, so a blank line is kept: "a", two breaks and
    // "b" give three lines.
    do {
      lines.push_back(FirstLine(paragraph, maxWidth));
      paragraph = paragraph.subspan(lines.back().glyphs.size());
    } while (!paragraph.empty());
    if (end == _glyphs.end()) return lines;
    first = end + 1;
  }
}

float ShapedText::GetHeight(size_t lineCount) const {
  // Line spacing applies between lines only: a height of 1.2 and a step of 1.8 make 4.8 for three
  // lines.
  return lineCount == 0 ? 0 : _lineHeight + float(lineCount - 1) * _lineStep;
}

}  // namespace engine
