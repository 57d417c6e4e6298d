/*
 * Reads one font from memory through two libraries: HarfBuzz looks up characters, advances and
 * shapes, while FreeType gives the basic measures and the pictures of glyphs. The constructor
 * opens both on the same bytes and creates the shaper last, so a shaper that exists means the
 * steps before it worked. Has, GetAdvance, Shape and Rasterize test for it before they use either
 * library. Shape turns characters into glyph indices, and Rasterize takes such an index.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>

namespace engine {

struct Typeface::Handles {
  ~Handles() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);  // Frees its face too.
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
};

Typeface::Typeface(std::string fileBytes) : _fileBytes(std::move(fileBytes)), _handles(std::make_unique<Handles>()) {
  const auto* bytes = reinterpret_cast<const FT_Byte*>(_fileBytes.data());
  if (FT_Init_FreeType(&_handles->library) != 0) return;
  // FreeType keeps pointing into these bytes instead of copying them. So _fileBytes must not
  // change, and it is declared before _handles to be destroyed after it.
  if (FT_New_Memory_Face(_handles->library, bytes, FT_Long(_fileBytes.size()), 0, &_handles->face) != 0) return;
  const FT_FaceRec& face = *_handles->face;
  if (face.units_per_EM == 0) return;

  _emsPerUnit = 1.0f / float(face.units_per_EM);
  _ascent = float(face.ascender) * _emsPerUnit;
  // The descender is negative below the baseline: 800 and -200 in an em of 1000 units give a line
  // height of 1.
  _lineHeight = float(face.ascender - face.descender) * _emsPerUnit;

  hb_blob_t* blob =
      hb_blob_create(_fileBytes.data(), unsigned(_fileBytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* shapingFace = hb_face_create(blob, 0);
  _handles->shaper = hb_font_create(shapingFace);
  // The font holds its own reference to the face, and the face to the blob, so only the local
  // references end here.
  hb_face_destroy(shapingFace);
  hb_blob_destroy(blob);
}

// Defaulted here because unique_ptr can only delete Handles where the type is complete.
Typeface::~Typeface() = default;

bool Typeface::IsValid() const { return _handles->shaper != nullptr; }

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return IsValid() && hb_font_get_nominal_glyph(_handles->shaper, character, &glyph);
}

float Typeface::GetAdvance(char32_t character) const {
  hb_codepoint_t glyph = 0;
  if (!IsValid() || !hb_font_get_nominal_glyph(_handles->shaper, character, &glyph)) return 0;
  // A new HarfBuzz font is scaled to the face's units per em, so advances and offsets arrive in
  // font units.
  return float(hb_font_get_glyph_h_advance(_handles->shaper, glyph)) * _emsPerUnit;
}

bool Typeface::IsRightToLeft(char32_t character) {
  // Vowel marks and the joining stroke have no script of their own, so this goes by block.
  return (character >= 0x0590 && character <= 0x06FF) || (character >= 0xFB1D && character <= 0xFDFF) ||
         (character >= 0xFE70 && character <= 0xFEFC);
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view run) const {
  if (!IsValid() || run.empty()) return {};

  // Right-to-left text arrives already reversed, but letters join and take their marks in reading order.
  const bool reversed = IsRightToLeft(run.front());
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  for (size_t i = 0; i < run.size(); ++i) {
    // In a reversed run of 3, run[2] is added first with cluster 0, and the glyph loop maps that
    // back to 3 - 1 - 0 = 2.
    const size_t at = reversed ? run.size() - 1 - i : i;
    hb_buffer_add(buffer.get(), run[at], unsigned(i));
  }
  hb_buffer_set_direction(buffer.get(), reversed ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));  // Or the locale would decide.
  // Fills in only what is still unset, which leaves the script; the direction above stands.
  hb_buffer_guess_segment_properties(buffer.get());
  // Young readers learn letters one by one, so "fi" stays two of them.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(_handles->shaper, buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<Glyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({.index = infos[i].codepoint,
                      .cluster = reversed ? uint32_t(run.size()) - 1 - infos[i].cluster : infos[i].cluster,
                      .advance = float(positions[i].x_advance) * _emsPerUnit,
                      .offsetX = float(positions[i].x_offset) * _emsPerUnit,
                      .offsetY = float(positions[i].y_offset) * _emsPerUnit});
  }
  return glyphs;
}

Typeface::Bitmap Typeface::Rasterize(uint32_t glyph, int pixelsPerEm) {
  FT_Face face = _handles->face;
  if (!IsValid() || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelsPerEm)) != 0) return {};
  // Unhinted, because the picture is scaled to fit a layout that knows nothing of pixels.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  const FT_Bitmap& source = face->glyph->bitmap;
  Bitmap bitmap{int(source.width), int(source.rows), face->glyph->bitmap_left, face->glyph->bitmap_top, {}};
  bitmap.coverage.reserve(size_t(source.width) * source.rows);
  for (int y = 0; y < bitmap.height; ++y) {
    // The pitch is signed and may differ from the width, so rows are copied one by one. The copy
    // is needed because the next load reuses the face's glyph slot.
    const uint8_t* row = source.buffer + ptrdiff_t(y) * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
  }
  return bitmap;
}

}  // namespace engine
