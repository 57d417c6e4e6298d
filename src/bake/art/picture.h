#pragma once

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "bake/art/bitmap.h"

namespace bake {

/// A sprite that is drawn and not yet packed. Lengths are the game's pixels; the bitmap may be finer or coarser.
struct Picture {
  std::string id;
  Bitmap bitmap;
  glm::ivec2 size{};
  /// From the bottom left, y up.
  glm::vec2 pivot{};
  /// Left, bottom, right, top.
  std::array<float, 4> border{};
  /// Whether it repeats sideways, and up and down.
  glm::bvec2 tiles{false};
};

}  // namespace bake
