#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// A block of pixels, by its lower left one and its size.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PixelRect Intersection(const PixelRect& other) const;
  PixelRect Union(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, with straight alpha. Row 0 is the bottom one, and a pixel's index is `x + y * width`.
struct Image {
  static constexpr int kMaxSide = 8192;

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Image() = default;
  /// Throws when a side is negative or above `kMaxSide`.
  explicit Image(Vector2Int size, Color32 fill = {});

  /// Reads a PNG or a JPEG. One that is corrupt or huge gives nothing, and a warning that names `source`.
  static std::optional<Image> Decode(std::string_view bytes, std::string_view source = "image");
  std::string EncodePng() const;

  Vector2Int GetSize() const { return {width, height}; }
  PixelRect GetRect() const { return {0, 0, width, height}; }

  /// These throw for pixels outside the image.
  Color32& At(int x, int y);
  Color32 At(int x, int y) const;
  Image Cut(const PixelRect& block) const;
  void Paste(const Image& block, Vector2Int corner);

  /// Each new pixel is the average of those that it covers.
  Image Resampled(Vector2Int size) const;
};

/// The service that reads and writes picture files.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;

  /// Throws `std::runtime_error` with the reason.
  virtual Image Decode(std::string_view bytes) = 0;
  virtual std::string EncodePng(const Image& image) = 0;
};

}  // namespace engine
