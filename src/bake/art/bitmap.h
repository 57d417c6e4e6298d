#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace bake {

/// A rectangle of texels, with y pointing down.
struct TexelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const TexelRect&) const = default;
};

using Painter = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;
using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

/// Texels as cairo draws them: 0xAARRGGBB with the alpha multiplied in, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  uint32_t& At(int x, int y) { return _texels[static_cast<size_t>(y) * _width + x]; }
  uint32_t At(int x, int y) const { return _texels[static_cast<size_t>(y) * _width + x]; }
  uint8_t Alpha(int x, int y) const { return At(x, y) >> 24; }
  std::span<uint32_t> Texels() { return _texels; }

  /// The smallest rectangle that holds everything visible; empty when nothing is.
  TexelRect Ink() const;
  bool IsOpaque() const;
  Bitmap Cropped(const TexelRect& rect) const;

  /// Both of these share the bitmap's texels, and must not outlive it.
  Painter Paint();
  Surface AsSurface();

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint32_t> _texels;
};

}  // namespace bake
