/*
 * Holds texels in memory that cairo can draw on directly, and measures or copies parts of them.
 */
#include "bake/art/bitmap.h"

#include <algorithm>

namespace bake {

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _texels(static_cast<size_t>(width) * height) {}

TexelRect Bitmap::Ink() const {
  int left = _width, top = _height, right = 0, bottom = 0;
  for (int y = 0; y < _height; ++y) {
    // `end` is one past the last visible texel: ink at x 3 to 5 gives 3 and 6, so a width of 3. A
    // blank row leaves the two equal.
    int first = 0, end = _width;
    while (first < end && Alpha(first, y) == 0) ++first;
    while (first < end && Alpha(end - 1, y) == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // With no ink, `left` is still the full width and `right` still 0, so the result is empty.
  return left < right ? TexelRect{left, top, right - left, bottom - top} : TexelRect{};
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(_texels, [](uint32_t texel) { return texel >> 24 == 0xff; });
}

// The rectangle must lie within the bitmap, as nothing is clipped here.
Bitmap Bitmap::Cropped(const TexelRect& rect) const {
  Bitmap part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    std::copy_n(&_texels[static_cast<size_t>(rect.y + y) * _width + rect.x], rect.width, &part.At(0, y));
  }
  return part;
}

// The context keeps its own reference to the surface, so the temporary one may go at once.
Painter Bitmap::Paint() { return {cairo_create(AsSurface().get()), cairo_destroy}; }

Surface Bitmap::AsSurface() {
  auto* bytes = reinterpret_cast<unsigned char*>(_texels.data());
  const int stride = _width * static_cast<int>(sizeof(uint32_t));
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, _width, _height, stride),
          cairo_surface_destroy};
}

}  // namespace bake
