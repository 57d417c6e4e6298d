/*
 * Turns a bitmap into PNG bytes and a PNG file into a bitmap. The bitmap's colours are multiplied
 * by alpha and the PNG's are not, so both ways go through `Scaled`, with the fraction turned over.
 */
#include "bake/art/png.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

// Both formats name the same 32-bit word, with alpha in the top byte, which is where `Scaled`
// expects it.
constexpr png_uint_32 kTexelFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

/// Multiplies the colour channels by a fraction.
uint32_t Scaled(uint32_t texel, uint32_t numerator, uint32_t denominator) {
  const auto channel = [&](int shift) {
    // Rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. A colour above its
    // alpha would pass 255 and spill into the next channel, hence the cap.
    return std::min(((texel >> shift & 0xff) * numerator + denominator / 2) / denominator, 0xffu) << shift;
  };
  return (texel & 0xff000000) | channel(16) | channel(8) | channel(0);
}

}  // namespace

std::string EncodePng(Bitmap bitmap) {
  for (uint32_t& texel : bitmap.Texels()) {
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (const uint32_t alpha = texel >> 24; alpha != 0 && alpha != 0xff) texel = Scaled(texel, 0xff, alpha);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.Width();
  image.height = bitmap.Height();
  image.format = kTexelFormat;
  image.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto bytes = std::make_unique_for_overwrite<char[]>(size);
  if (!png_image_write_to_memory(&image, bytes.get(), &size, false, bitmap.Texels().data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  // The write has lowered `size` from the upper bound to the true length.
  return {bytes.get(), size};
}

Bitmap ReadPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const auto failure = [&] { return std::runtime_error(file.string() + ": " + image.message); };
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw failure();
  image.format = kTexelFormat;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.Texels().data(), 0, nullptr)) throw failure();
  for (uint32_t& texel : bitmap.Texels()) {
    if (const uint32_t alpha = texel >> 24; alpha != 0xff) texel = Scaled(texel, alpha, 0xff);
  }
  return bitmap;
}

}  // namespace bake
