/*
 * Checks how text becomes lines of placed glyphs, from decoding UTF-8 to wrapping, alignment,
 * fitting, tags and the choice of fonts. Tests set up the fixture's style, lay text into a box and
 * look at the line count, extent or glyphs. Widths are measured with the same style instead of
 * being written as numbers, so the cases do not depend on the metrics of one font.
 */
#include "engine/text/text_layout.h"

#include "engine/text/utf8.h"
#include "support/app_test.h"

namespace {

class TextLayoutTest : public AppTest {
 protected:
  TextLayout Lay(std::string_view text, Vector2 box = {1000, 1000}) const {
    return {text, _style, {0, 0, box.x, box.y}};
  }
  float WidthOf(std::string_view text) const { return TextLayout::GetPreferredWidth(text, _style); }
  // Returns glyph indices in layout order, which lets two strings be compared by the shapes chosen
  // for them.
  std::vector<uint32_t> GlyphsOf(std::u32string_view text) const {
    const TextLayout layout = Lay(utf8::Encode(text));
    std::vector<uint32_t> indices;
    for (const PlacedGlyph& glyph : layout.GetGlyphs()) indices.push_back(glyph.index);
    return indices;
  }

  TextStyle _style;
};

TEST(Utf8Test, RoundTripsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(utf8::Decode("aéש€😀"), U"aéש€😀");
  EXPECT_EQ(utf8::Encode(U"aéש€😀"), "aéש€😀");
  // In order: a stray continuation byte, two cut-off sequences, an overlong form, a surrogate, a
  // value above U+10FFFF and a byte that UTF-8 never uses. Each becomes one replacement character,
  // and the "z" after it must not be swallowed.
  for (const std::string bad : {"\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(utf8::Decode(bad + "z"), U"\uFFFDz");
    EXPECT_EQ(utf8::Decode(bad), U"\uFFFD");
  }
}

TEST_F(TextLayoutTest, BreaksLines) {
  const float twoWords = WidthOf("one two");
  // Spaces at a line's end do not count towards its width. "\r\n" is one break, and a final break
  // opens an empty line, which makes four. A word that is too wide is split, and even at width 0
  // each line takes one character.
  const std::tuple<std::string_view, float, int> cases[] = {
      {"", 100, 0},
      {"one two", twoWords, 1},
      {"one two", twoWords - 1, 2},
      {"one two     ", twoWords, 1},
      {"one two one two one", twoWords, 3},
      {"one\r\n\ntwo\n", 1000, 4},
      {"mmmmm", WidthOf("mm"), 3},
      {"abc", 0, 3},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(Lay(text, {width, 1000}).GetLineCount(), lines) << text;

  // The box has room for "merry-g", but the break comes after the hyphen, so the widest line is
  // "merry-".
  EXPECT_NEAR(Lay("merry-go", {WidthOf("merry-g"), 1000}).GetExtent().width, WidthOf("merry-"), 0.01f);
  _style.wrap = false;
  EXPECT_EQ(Lay("one two", {1, 1000}).GetLineCount(), 1);
}

TEST_F(TextLayoutTest, AlignsTheBlockAndEachLine) {
  const Rect box{100, 200, 400, 300};
  for (const TextAlignment alignment : EnumValues<TextAlignment>()) {
    _style.alignment = alignment;
    const std::string name = ToString(alignment);
    // The two fractions say how much of the free space lies to the left of and below the text,
    // with y pointing up: "UpperRight" gives 1 and 1, a middle position 0.5.
    const float across = name.ends_with("Left") ? 0 : name.ends_with("Right") ? 1 : 0.5f;
    const float up = name.starts_with("Lower") ? 0 : name.starts_with("Upper") ? 1 : 0.5f;
    const TextLayout layout("a long line\no", _style, box);
    const Rect& extent = layout.GetExtent();
    EXPECT_THAT(extent.GetMin(), IsNear(box.GetMin() + (box.GetSize() - extent.GetSize()) * Vector2(across, up)))
        << name;

    const Vector2 last = layout.GetGlyphs().back().origin;
    // The short last line is aligned in the box by its own width, not by that of the longer line
    // above.
    EXPECT_NEAR(last.x, box.x + (box.width - WidthOf("o")) * across, 0.01f) << name;
    EXPECT_THAT(last.y - extent.y, testing::AllOf(testing::Gt(0), testing::Lt(16))) << name;
  }
}

TEST_F(TextLayoutTest, PreferredHeightHoldsTheTextAndTruncationKeepsTheFirstLine) {
  _style.truncate = true;
  _style.lineSpacing = 1.3f;
  const float width = WidthOf("three");
  const float height = TextLayout::GetPreferredHeight("one two three", _style, width);
  EXPECT_EQ(Lay("one two three", {width, height}).GetLineCount(), 3);
  // One unit too little drops the whole last line, but the first line stays even in a height of 1.
  EXPECT_EQ(Lay("one two three", {width, height - 1}).GetLineCount(), 2);
  EXPECT_EQ(Lay("one two three", {width, 1}).GetLineCount(), 1);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
  _style.fontSize = 23;
  // Measured at size 23, so a larger size would have to split the long word to fit.
  const float width = WidthOf("Supermarket");
  _style.bestFit = true;
  EXPECT_EQ(Lay("Big Supermarket", {width, 1000}).GetFontSize(), 23);
  EXPECT_EQ(Lay("Big", {1000, 25}).GetFontSize(), 20);
  EXPECT_EQ(Lay("Big").GetFontSize(), _style.maxSize);
  EXPECT_EQ(Lay("Big", {0, 0}).GetFontSize(), _style.minSize);
}

TEST_F(TextLayoutTest, TagsNestAndAnythingElseIsText) {
  // The glyphs are plain, bold, bold red italic, bold blue, bold red and plain again; closing a
  // tag returns to the enclosing one.
  const TextLayout layout = Lay("a<b>a<color=red><i>a</i><color=#00f>a</color>a</color></b>a");
  const auto glyphs = layout.GetGlyphs();
  ASSERT_EQ(glyphs.size(), 6u);
  EXPECT_NE(glyphs[1].face, glyphs[0].face);
  EXPECT_EQ(glyphs[5].face, glyphs[0].face);
  EXPECT_TRUE(glyphs[2].italic && !glyphs[3].italic);
  EXPECT_EQ(glyphs[3].color, Color(0, 0, 1));
  EXPECT_EQ(glyphs[4].color, Color(1, 0, 0));
  // Outside any colour tag the glyph carries no colour of its own.
  EXPECT_FALSE(glyphs[5].color);

  // Stray, unknown and unfinished tags give one glyph per character, spaces included.
  for (const std::string_view text : {"1 < 2 > 0", "</b>", "</color>", "<color=mud>", "<u>", "<b"}) {
    EXPECT_EQ(Lay(text).GetGlyphs().size(), text.size()) << text;
  }
  _style.richText = false;
  EXPECT_EQ(Lay("<b>").GetGlyphs().size(), 3u);
}

TEST_F(TextLayoutTest, OtherFontsStandInAndAdvancesAgreeWithTheLayout) {
  const Shared<Font> font = Font::GetDefault();
  for (const char32_t character : std::u32string_view(U"AğơЖλשعก★")) {
    const std::u32string text(1, character);
    SCOPED_TRACE(utf8::Encode(text));
    // Glyph 0 is a font's mark for a missing character, so any other index means that some font
    // supplied it.
    EXPECT_THAT(GlyphsOf(text), testing::ElementsAre(testing::Ne(0u)));
    EXPECT_NEAR(font->GetAdvance(character, _style.fontSize), WidthOf(utf8::Encode(text)), 0.01f);
  }
  EXPECT_EQ(font->GetAdvance(U'\U0010FFFD', 32), 0);
}

// The layout expects such text already in visual order. It does not reverse it, but still picks
// the joined Arabic forms from the neighbours.
TEST_F(TextLayoutTest, RightToLeftTextKeepsTheOrderThatItIsGivenInAndArabicJoins) {
  EXPECT_THAT(GlyphsOf(U"\u05D0\u05D1"), testing::ElementsAre(GlyphsOf(U"\u05D0")[0], GlyphsOf(U"\u05D1")[0]));
  // Seen then meem, reversed, against the final form of meem and the initial form of seen.
  EXPECT_EQ(GlyphsOf(U"\u0645\u0633"), GlyphsOf(U"\uFEE2\uFEB3"));
}

TEST_F(TextLayoutTest, ADamagedFontIsReportedOnceAndAnotherStandsIn) {
  AddFile("fonts/quicksand/Quicksand-Medium.ttf", "not a font");
  EXPECT_THAT(GlyphsOf(U"ab"), testing::Each(testing::Ne(0u)));
  EXPECT_GT(Lay("ab").GetExtent().height, 32);
  // Two layouts met the damaged file, yet it is reported once.
  EXPECT_EQ(ExpectError("Quicksand-Medium.ttf"), 1);
}

}  // namespace
