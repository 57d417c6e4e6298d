/*
 * Places the glyphs of a text in a box and draws them. The constructor shapes the text, settles
 * the font size, breaks the lines and stores a position for each glyph; Draw then looks up the
 * pictures in the atlas and adds a quad for each one that has ink. Shaping works in ems, so trying
 * another font size only means dividing the box by it. The y axis points up, so lines go down from
 * the top of the text.
 */
#include "engine/text/text_layout.h"

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"

namespace engine {
namespace {

using Lines = std::vector<ShapedText::Line>;

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// In ems, so that a box sized to a text holds that text.
constexpr float kFitTolerance = 1e-3f;
constexpr float kItalicSlant = 0.2f;

// A size of 0 counts as 1 here, which avoids a division by zero.
Vector2 InEms(Vector2 size, int fontSize) { return size / float(std::max(fontSize, 1)); }

Lines BreakLines(const ShapedText& text, const TextStyle& style, Vector2 room) {
  return text.BreakLines(style.wrap ? room.x : kUnbounded);
}

bool FitsHeight(const ShapedText& text, size_t lineCount, Vector2 room) {
  return text.GetHeight(lineCount) <= room.y + kFitTolerance;
}

bool Fits(const ShapedText& text, const TextStyle& style, Vector2 room) {
  const Lines lines = BreakLines(text, style, room);
  return FitsHeight(text, lines.size(), room) && std::ranges::none_of(lines, [&](const ShapedText::Line& line) {
           // Without wrapping, lines can be wider than the box. With it, this catches a single
           // cluster that is too wide.
           return line.splitsWord || line.width > room.x + kFitTolerance;
         });
}

// Halves the range, which relies on a text that fits at one size also fitting at smaller ones. If
// nothing fits, the smallest size is returned.
int FindBestSize(const ShapedText& text, const TextStyle& style, Vector2 box) {
  int low = std::max(style.minSize, 1);
  int high = style.maxSize;
  while (low < high) {
    // Rounded up, so that low advances: between 10 and 11 it tries 11, where 10 would repeat for
    // ever.
    const int middle = high - (high - low) / 2;
    if (Fits(text, style, InEms(box, middle))) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

/// The share of the spare room that goes to the left of the text, and above it.
Vector2 GetMarginShares(TextAlignment alignment) { return Vector2(int(alignment) % 3, int(alignment) / 3) * 0.5f; }

float GetLongest(const Lines& lines) {
  float longest = 0;
  for (const ShapedText::Line& line : lines) longest = std::max(longest, line.width);
  return longest;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
  const ShapedText shaped(text, style);
  _fontSize = style.bestFit ? FindBestSize(shaped, style, box.GetSize()) : std::max(style.fontSize, 0);

  const Vector2 room = InEms(box.GetSize(), _fontSize);
  Lines lines = BreakLines(shaped, style, room);
  while (style.truncate && lines.size() > 1 && !FitsHeight(shaped, lines.size(), room)) lines.pop_back();
  _lineCount = int(lines.size());

  const float em = float(_fontSize);
  const Vector2 size = Vector2(GetLongest(lines), shaped.GetHeight(lines.size())) * em;
  // Alignment counts through a grid of three columns and three rows: 5 gives column 2 and row 1,
  // so shares of 1 and 0.5, which is right and middle.
  const Vector2 shares = GetMarginShares(style.alignment);
  const Vector2 margin = (box.GetSize() - size) * shares;
  // In a box 100 high from y = 0, a text 40 high in the middle has a margin of 30 and starts at y
  // = 30. The margin is negative when the text is larger than the box.
  _extent = {box.x + margin.x, box.GetMax().y - margin.y - size.y, size.x, size.y};

  float baseline = _extent.GetMax().y - shaped.GetAscent() * em;
  for (const ShapedText::Line& line : lines) {
    // Each line is aligned by its own width, while the extent uses the longest.
    Vector2 pen(box.x + (box.width - line.width * em) * shares.x, baseline);
    for (const ShapedText::Glyph& glyph : line.glyphs) {
      // The offset shifts this glyph alone; the pen moves by the advance.
      _glyphs.push_back({glyph.face, glyph.index, pen + glyph.offset * em, glyph.italic, glyph.color});
      pen.x += glyph.advance * em;
    }
    baseline -= shaped.GetLineStep() * em;
  }
}

float TextLayout::GetPreferredWidth(std::string_view text, const TextStyle& style) {
  return GetLongest(ShapedText(text, style).BreakLines(kUnbounded)) * float(style.fontSize);
}

float TextLayout::GetPreferredHeight(std::string_view text, const TextStyle& style, float width) {
  const ShapedText shaped(text, style);
  // The 0 has no effect, because breaking lines looks at the width alone.
  return shaped.GetHeight(BreakLines(shaped, style, InEms({width, 0}, style.fontSize)).size()) * float(style.fontSize);
}

void TextLayout::Draw(DrawList& list, const Matrix& toWorld, const Paint& paint) const {
  const float em = float(_fontSize);
  // The longer axis counts, so a picture stretched one way stays sharp: size 20 at scale 2 and one
  // pixel per unit gives 40, and raster size 52.
  const float pixelsPerEm = em * std::max(Length(toWorld.x), Length(toWorld.y)) * list.GetPixelsPerUnit();
  const int rasterSize = GlyphAtlas::GetRasterSize(pixelsPerEm);
  for (const PlacedGlyph& glyph : _glyphs) {
    // The face is not null, as the lines hold no glyphs for line breaks. Entries are looked up on
    // each draw because the atlas may drop them when the frame ends.
    const GlyphAtlas::Entry& entry = GlyphAtlas::Get().Find(*glyph.face, glyph.index, rasterSize);
    if (!entry.page) continue;

    Paint glyphPaint = paint;
    glyphPaint.texture = entry.page;
    // A tagged word still fades with the rest of the text.
    if (glyph.color) glyphPaint.color = glyph.color->WithAlpha(glyph.color->a * paint.color.a);
    // Scales ems to the font size and leans italics to the right around the baseline: at size 20 a
    // point one em up moves by 4.
    const Matrix toBox{
        .x = {em, 0, 0}, .y = {glyph.italic ? kItalicSlant * em : 0, em, 0}, .origin = {glyph.origin, 0}};
    list.AddQuad(entry.area, entry.uv, toWorld * toBox, glyphPaint);
  }
}

}  // namespace engine
