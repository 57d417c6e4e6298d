#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace bake {

class Bitmap;

using Polygon = std::vector<glm::vec2>;

/// A simplified polygon around each solid island of the bitmap, largest first, in texels with y pointing down. Holes
/// are filled, and specks and soft shadows left out. `tolerance` is how far a polygon may stray from the true edge.
std::vector<Polygon> TraceOutlines(const Bitmap& bitmap, float tolerance);

}  // namespace bake
