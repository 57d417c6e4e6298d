/*
 * Does the arithmetic of pixel rectangles and the work on images held in memory. Access to single
 * pixels and to blocks passes one bounds check first, so the code after it indexes the vector
 * directly. Reading and writing picture files is left to the ImageCodec service, whose runtime
 * errors Decode turns into a warning and an empty result.
 */
#include "engine/render/image.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/services.h"

namespace engine {

namespace {

// Subtracts the corner from the image's side rather than adding it to the block's, so a huge width
// cannot overflow. An empty block passes, even with its corner on the far edge.
void RequireInside(const Image& image, const PixelRect& block) {
  if (block.x >= 0 && block.y >= 0 && block.width >= 0 && block.height >= 0 && block.width <= image.width - block.x &&
      block.height <= image.height - block.y) {
    return;
  }
  throw std::out_of_range(fmt::format("{}x{} pixels at ({}, {}) do not fit an image of {}x{}", block.width,
                                      block.height, block.x, block.y, image.width, image.height));
}

/// Weighted by alpha, so that the colour of what is transparent does not darken the edges.
Color32 Average(const Image& image, int left, int bottom, int right, int top) {
  uint64_t r = 0, g = 0, b = 0, a = 0;
  for (int y = bottom; y < top; ++y) {
    const Color32* row = &image.pixels[y * image.width];
    for (int x = left; x < right; ++x) {
      r += row[x].r * row[x].a;
      g += row[x].g * row[x].a;
      b += row[x].b * row[x].a;
      a += row[x].a;
    }
  }
  if (a == 0) return {};
  // Adding half the count rounds to the nearest. An opaque red pixel beside a fully transparent
  // one gives red 255 * 255 / 255 = 255 and alpha (255 + 1) / 2 = 128.
  const auto mean = [](uint64_t sum, uint64_t count) { return static_cast<uint8_t>((sum + count / 2) / count); };
  return {mean(r, a), mean(g, a), mean(b, a), mean(a, (right - left) * (top - bottom))};
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
  // Without an overlap a side comes out zero or negative, which IsEmpty accepts: columns 0 to 4
  // against 6 to 8 give a width of 4 - 6 = -2.
  const int left = std::max(x, other.x);
  const int bottom = std::max(y, other.y);
  return {left, bottom, std::min(x + width, other.x + other.width) - left,
          std::min(y + height, other.y + other.height) - bottom};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
  // The corner of an empty rectangle must not stretch the result.
  if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
  const int left = std::min(x, other.x);
  const int bottom = std::min(y, other.y);
  return {left, bottom, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - bottom};
}

Image::Image(Vector2Int size, Color32 fill) : width(size.x), height(size.y) {
  // Comes before the cast to size_t, which would turn a negative side into an enormous one. The
  // limit also keeps pixel indices well within an int.
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
    throw std::length_error(fmt::format("an image cannot be {}x{} pixels", width, height));
  }
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

std::optional<Image> Image::Decode(std::string_view bytes, std::string_view source) {
  ImageCodec& codec = Services::Get<ImageCodec>();
  try {
    return codec.Decode(bytes);
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot read the picture \"{}\": {}", source, error.what());
    return std::nullopt;
  }
}

std::string Image::EncodePng() const { return Services::Get<ImageCodec>().EncodePng(*this); }

Color32& Image::At(int x, int y) {
  RequireInside(*this, {x, y, 1, 1});
  return pixels[x + y * width];
}

Color32 Image::At(int x, int y) const {
  RequireInside(*this, {x, y, 1, 1});
  return pixels[x + y * width];
}

Image Image::Cut(const PixelRect& block) const {
  RequireInside(*this, block);
  Image part({block.width, block.height});
  for (int y = 0; y < block.height; ++y) {
    std::copy_n(pixels.data() + block.x + (block.y + y) * width, block.width, part.pixels.data() + y * block.width);
  }
  return part;
}

void Image::Paste(const Image& block, Vector2Int corner) {
  RequireInside(*this, {corner.x, corner.y, block.width, block.height});
  for (int y = 0; y < block.height; ++y) {
    std::copy_n(block.pixels.data() + y * block.width, block.width, pixels.data() + corner.x + (corner.y + y) * width);
  }
}

Image Image::Resampled(Vector2Int size) const {
  // Averaging would lose the colour of fully transparent pixels, so an unchanged size is copied as
  // it is.
  if (size == GetSize()) return *this;
  Image result(size);
  if (pixels.empty()) return result;
  for (int y = 0; y < size.y; ++y) {
    const int bottom = y * height / size.y;
    // Five rows made into two are split as 0 to 2 and 2 to 5. When enlarging, the range could be
    // empty, so it is kept at one row or more, and Average has pixels to count.
    const int top = std::max(bottom + 1, (y + 1) * height / size.y);
    for (int x = 0; x < size.x; ++x) {
      const int left = x * width / size.x;
      result.pixels[x + y * size.x] = Average(*this, left, bottom, std::max(left + 1, (x + 1) * width / size.x), top);
    }
  }
  return result;
}

}  // namespace engine
