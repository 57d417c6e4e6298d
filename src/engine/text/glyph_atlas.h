#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace engine {

/// The pictures of the glyphs that were drawn, white on clear, packed in rows on a few pages.
class GlyphAtlas {
 public:
  struct Entry {
    /// Null for a glyph without ink.
    const Texture* page = nullptr;
    /// In ems, around the glyph's origin.
    Rect area;
    Rect uv;
  };

  static GlyphAtlas& Get();
  /// One of a few sizes, so that a text that grows or shrinks is not rasterised anew on every frame.
  static int GetRasterSize(float pixelsPerEm);

  /// Good until the end of the frame.
  const Entry& Find(Typeface& face, uint32_t glyph, int rasterSize);
  /// Starts afresh when too many pages have piled up. What is still on screen comes back in the next frame.
  void EndFrame();

  size_t GetPageCount() const { return _pages.size(); }

 private:
  Entry Add(const Typeface::Bitmap& bitmap, int rasterSize);
  /// On the last page.
  PixelRect Reserve(Vector2Int size);

  std::map<std::tuple<const Typeface*, uint32_t, int>, Entry> _entries;
  std::vector<std::unique_ptr<Texture>> _pages;
  Vector2Int _cursor;
  int _rowHeight = 0;
  size_t _pageLimit = 4;
  bool _isFresh = true;
};

}  // namespace engine
