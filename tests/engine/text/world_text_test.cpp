/*
 * Checks by pixels that text in the world is drawn the right way up, follows changes of text and
 * alpha, and survives the emptying of the glyph atlas.
 */
#include "engine/text/world_text.h"

#include "engine/text/glyph_atlas.h"
#include "support/pixel_test.h"

namespace {

class WorldTextTest : public PixelTest {
 protected:
  void OnLaunched() override {
    PixelTest::OnLaunched();
    _text = Spawn(R"({"name": "Sign", "components": {"WorldText": {"_text": "L", "_color": "#00ff00",
                      "_style": {"fontSize": 80, "fontStyle": "Bold", "alignment": "MiddleLeft"}}}})")
                .GetComponent<WorldText>();
  }

  // The points tell an upright "L" from a mirrored or upside-down one: two lie on its strokes and
  // one in the empty corner above the foot.
  static constexpr Vector2 kOnTheStem{0.11f, 0.15f};
  static constexpr Vector2 kOnTheFoot{0.35f, -0.26f};
  static constexpr Vector2 kAboveTheFoot{0.35f, 0.2f};

  Ref<WorldText> _text;
};

TEST_F(WorldTextTest, DrawsItsLettersUprightAndFollowsAChange) {
  EXPECT_THAT(ColorAt(kOnTheStem), IsColor({0, 1, 0}));
  EXPECT_THAT(ColorAt(kOnTheFoot), IsColor({0, 1, 0}));
  EXPECT_THAT(ColorAt(kAboveTheFoot), IsColor(Color::Black()));
  EXPECT_TRUE(_text->GetBounds().Contains(kOnTheFoot));

  _text->SetText("<color=red>L</color>");
  _text->SetAlpha(0.5f);
  // The tag's red replaces the component's green, and half alpha over black leaves 0.5.
  EXPECT_THAT(ColorAt(kOnTheStem), IsColor({0.5f, 0, 0}));
  _text->SetText("");
  EXPECT_THAT(ColorAt(kOnTheStem), IsColor(Color::Black()));
}

TEST_F(WorldTextTest, StillDrawsAfterAFullAtlasWasDropped) {
  ColorAt(kOnTheStem);
  Step();
  GlyphAtlas& atlas = GlyphAtlas::Get();
  Typeface& face = Font::GetDefault()->GetFace(FontStyle::Normal);
  // Requests large glyphs until there are five pages; the bound of 600 ends the loop in any case.
  // The next step drops the pages, so the sign's letter has to be put into the atlas again.
  for (uint32_t glyph = 1; glyph < 600 && atlas.GetPageCount() < 5; ++glyph) atlas.Find(face, glyph, 256);
  ASSERT_EQ(atlas.GetPageCount(), 5u);
  Step();
  EXPECT_LE(atlas.GetPageCount(), 1u);
  EXPECT_THAT(ColorAt(kOnTheFoot), IsColor({0, 1, 0}));
}

}  // namespace
