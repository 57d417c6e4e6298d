#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class Batcher;
struct GpuVertex;

/// The triangles of each batch that are worth drawing, in order: those that lie wholly under an opaque upright
/// rectangle drawn after them are left out, as the middle of a card under its picture, unless they write a stencil;
/// a large upright quad that such rectangles hide much of is drawn as the parts that they leave, whose corners
/// `added` gets, numbered on from the batches' own. An opaque rectangle drawn where the stencil differs from a value
/// other than the cleared one hides what lies under it outside what wrote the stencil before it, as a wall with a
/// window cut in it. `indices` gets them all, and `counts` how many indices of them each batch has. Gives the least
/// upright rectangle around the pixels of the target that such rectangles do not paint, outside which nothing of what
/// was there before shows, so a clear need reach no further: empty where they paint every pixel.
PixelRect ListDrawnTriangles(const Batcher& batches, std::vector<uint32_t>& indices, std::vector<uint32_t>& counts,
                             std::vector<GpuVertex>& added);

}  // namespace engine
