#pragma once

#include "engine/render/image.h"

namespace engine {

/// Multiplies each colour by its alpha, rounding down, as the render device blends them.
inline void Premultiply(Image& image) {
  for (Color32& pixel : image.pixels) {
    const auto times = [alpha = pixel.a](uint8_t channel) { return static_cast<uint8_t>(channel * alpha / 255); };
    pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
  }
}

}  // namespace engine
