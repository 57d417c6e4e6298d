#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Batcher;

/// The triangles of each batch that are worth drawing, in order: those that lie wholly under an opaque upright
/// rectangle drawn after them are left out, as the middle of a card under its picture, unless they write a stencil.
/// `indices` gets them all, and `counts` how many indices of them each batch has.
void ListDrawnTriangles(const Batcher& batches, std::vector<uint32_t>& indices, std::vector<uint32_t>& counts);

}  // namespace engine
