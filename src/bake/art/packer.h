#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace bake {

/// Where a set of boxes lies on atlas pages.
struct Packing {
  struct Place {
    int page = 0;
    glm::ivec2 corner{};
  };

  std::vector<glm::ivec2> pageSizes;
  std::vector<Place> places;  ///< One for each box, in the order given.
};

/// Packs boxes without overlap on pages of at most `pageSide` a side, each cut down to what it holds.
/// A box that is larger than that gets a page of its own.
Packing Pack(std::span<const glm::ivec2> boxes, int pageSide);

}  // namespace bake
