/*
 * Rasterizes glyphs on demand and packs them into texture pages. Find returns a known entry, or
 * has Add turn the coverage into an image, reserve a block and upload it. Entries point to their
 * pages, so EndFrame drops both together.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/scene/app.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Keeps the filter from reading a neighbour, and gives the edge room to fade.
constexpr int kMargin = 1;
// Must ascend, because GetRasterSize takes the first one that is large enough.
constexpr std::array kRasterSizes = {12, 16, 20, 26, 32, 40, 52, 64, 80, 104, 128, 160, 208, 256};
/// A picture that is slightly shrunk stays crisp wherever it falls between the pixels.
constexpr float kOversampling = 1.2f;

PerRun<GlyphAtlas> atlas;
const PhaseStep kEndFrame(Phase::Commit, [] { atlas.EndFrame(); });

Image ToImage(const Typeface::Bitmap& bitmap) {
  Image image(Vector2Int(bitmap.width, bitmap.height) + 2 * kMargin, {255, 255, 255, 0});
  for (int y = 0; y < bitmap.height; ++y) {
    // Bitmap rows are stored from the top and image rows from the bottom: with a height of 3, rows
    // 0, 1 and 2 go to image rows 3, 2 and 1.
    Color32* row = &image.At(kMargin, kMargin + bitmap.height - 1 - y);
    for (int x = 0; x < bitmap.width; ++x) row[x].a = bitmap.coverage[y * bitmap.width + x];
  }
  return image;
}

Rect Divided(const PixelRect& rect, float by) {
  return {float(rect.x) / by, float(rect.y) / by, float(rect.width) / by, float(rect.height) / by};
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() { return atlas; }

// For 20 pixels per em, 24 are wanted and 26 is chosen. Beyond the largest size the picture is
// stretched.
int GlyphAtlas::GetRasterSize(float pixelsPerEm) {
  const auto enough =
      std::ranges::find_if(kRasterSizes, [&](int size) { return float(size) >= pixelsPerEm * kOversampling; });
  return enough != kRasterSizes.end() ? *enough : kRasterSizes.back();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface& face, uint32_t glyph, int rasterSize) {
  const auto [found, isNew] = _entries.try_emplace({&face, glyph, rasterSize});
  // An empty entry is kept as well, so a space is not rasterized again.
  if (isNew) found->second = Add(face.Rasterize(glyph, rasterSize), rasterSize);
  return found->second;
}

void GlyphAtlas::EndFrame() {
  // When a single frame needs that many pages, dropping them would only repeat the work for ever.
  if (std::exchange(_isFresh, false)) _pageLimit = std::max(_pageLimit, 2 * _pages.size());
  // If the first frame after a wipe fills 3 pages, the limit becomes 6 and a seventh page brings
  // the next wipe. Reserve restarts the cursor when it finds no pages.
  if (_pages.size() <= _pageLimit) return;
  _entries.clear();
  _pages.clear();
  _isFresh = true;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Typeface::Bitmap& bitmap, int rasterSize) {
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) + 2 * kMargin > kPageSide) return {};

  const Image image = ToImage(bitmap);
  const PixelRect block = Reserve(image.GetSize());
  _pages.back()->SetPixels(block, image.pixels);
  // The lower left corner, margin included: a top of 9 and a height of 12 give y = -4, which is
  // -0.2 em at raster size 20.
  const PixelRect area{bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin, block.width, block.height};
  return {_pages.back().get(), Divided(area, float(rasterSize)), Divided(block, kPageSide)};
}

PixelRect GlyphAtlas::Reserve(Vector2Int size) {
  // A full row ends here, and the next one starts above its tallest block. Add has made sure that
  // the block fits on an empty page.
  if (_cursor.x + size.x > kPageSide) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  if (_pages.empty() || _cursor.y + size.y > kPageSide) {
    _pages.push_back(std::make_unique<Texture>(Vector2Int(kPageSide), Color::White().WithAlpha(0)));
    _cursor = {};
    _rowHeight = 0;
  }
  const PixelRect block{_cursor.x, _cursor.y, size.x, size.y};
  _cursor.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  return block;
}

}  // namespace engine
