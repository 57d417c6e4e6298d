#include "engine/render/drawn_triangles.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/render/batcher.h"

namespace engine {

namespace {

/// Below this many pixels a triangle is not sought under several rectangles together: it would save less than the
/// search costs.
constexpr int kLeastSharedHidden = 64 * 64;
/// Shapes are quads of these, unless a mesh gave its own.
constexpr uint32_t kQuadCorners[] = {0, 1, 2, 0, 2, 3};

/// A block of the target that an opaque rectangle paints over, and where in the order it is drawn.
struct Hider {
  size_t batch;
  size_t index;
  PixelRect block;

  /// Drawn after the triangle at that place.
  bool IsAfter(size_t otherBatch, size_t otherIndex) const {
    return batch > otherBatch || (batch == otherBatch && index > otherIndex);
  }
};

/// The pixels that a quad's two triangles fill wholly, if it is an upright rectangle split along a diagonal.
std::optional<PixelRect> GetFilledPixels(std::span<const uint32_t> six, std::span<const GpuVertex> vertices,
                                         const Batcher& target) {
  const uint32_t first = six[0];
  for (size_t i = 0; i < std::size(kQuadCorners); ++i) {
    if (six[i] != first + kQuadCorners[i]) return std::nullopt;
  }
  const Vector2 a = vertices[first].position;
  const Vector2 b = vertices[first + 1].position;
  const Vector2 c = vertices[first + 2].position;
  const Vector2 d = vertices[first + 3].position;
  const bool isUpright =
      (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) || (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
  if (!isUpright || a.x == c.x || a.y == c.y) return std::nullopt;
  // Short of its edges by a little, so that a pixel whose centre lies on an edge does not count.
  constexpr float kInset = -0.01f;
  return target.ToPixels(Min(a, c), Max(a, c), kInset);
}

/// What paints every pixel that it covers with a colour of its own: no blending, nor a stencil test that leaves gaps.
bool PaintsOver(const DrawState& state) { return !state.blends && state.stencil.compare == Stencil::Compare::Always; }

std::vector<Hider> FindHiders(std::span<const Batcher::Batch> batches, std::span<const GpuVertex> vertices,
                              const Batcher& target) {
  std::vector<Hider> hiders;
  for (size_t batch = 0; batch < batches.size(); ++batch) {
    const DrawState& state = batches[batch].state;
    if (!PaintsOver(state)) continue;
    const std::span<const uint32_t> indices = batches[batch].indices;
    for (size_t index = 0; index + std::size(kQuadCorners) <= indices.size(); index += 3) {
      const auto filled = GetFilledPixels(indices.subspan(index, std::size(kQuadCorners)), vertices, target);
      if (!filled) continue;
      if (const PixelRect block = filled->Intersection(state.clip); !block.IsEmpty()) {
        hiders.push_back({batch, index, block});
      }
      index += 3;
    }
  }
  return hiders;
}

/// Whether the blocks together cover the whole area. Few reach into it, so band by band between their edges is quick.
bool CoverWhole(std::span<const Hider> hiders, const PixelRect& area) {
  std::vector<int> edges{area.y, area.y + area.height};
  for (const Hider& hider : hiders) {
    const PixelRect block = hider.block.Intersection(area);
    if (!block.IsEmpty()) edges.insert(edges.end(), {block.y, block.y + block.height});
  }
  if (edges.size() == 2) return false;
  std::ranges::sort(edges);
  const auto last = std::ranges::unique(edges).begin();
  std::vector<std::pair<int, int>> spans;
  for (auto edge = edges.begin(); edge + 1 < last; ++edge) {
    spans.clear();
    for (const Hider& hider : hiders) {
      const PixelRect& block = hider.block;
      if (block.y <= *edge && block.y + block.height >= edge[1]) spans.emplace_back(block.x, block.x + block.width);
    }
    std::ranges::sort(spans);
    int reached = area.x;
    for (const auto& [from, to] : spans) {
      if (from > reached) break;
      reached = std::max(reached, to);
    }
    if (reached < area.x + area.width) return false;
  }
  return true;
}

}  // namespace

bool ListDrawnTriangles(const Batcher& batches, std::vector<uint32_t>& indices, std::vector<uint32_t>& counts) {
  indices.clear();
  counts.clear();
  const std::span<const Batcher::Batch> all = batches.GetAll();
  const std::span<const GpuVertex> vertices = batches.GetVertices();
  const std::vector<Hider> hiders = FindHiders(all, vertices, batches);
  const Vector2Int pixels = batches.GetPixels();
  const bool isPaintedWhole = CoverWhole(hiders, {0, 0, pixels.x, pixels.y});
  // What all the hiders from each one on reach together, to pass over at once what none of them can hide.
  std::vector<PixelRect> reach(hiders.size());
  for (size_t i = hiders.size(); i-- > 0;) {
    reach[i] = i + 1 < hiders.size() ? hiders[i].block.Union(reach[i + 1]) : hiders[i].block;
  }
  const auto isInside = [](const PixelRect& inner, const PixelRect& outer) {
    return outer.Intersection(inner) == inner;
  };
  size_t next = 0;
  for (size_t batch = 0; batch < all.size(); ++batch) {
    const Batcher::Batch& each = all[batch];
    const size_t first = indices.size();
    while (next < hiders.size() && !hiders[next].IsAfter(batch, 0)) ++next;
    if (next == hiders.size()) {
      indices.insert(indices.end(), each.indices.begin(), each.indices.end());
      counts.push_back(static_cast<uint32_t>(each.indices.size()));
      continue;
    }
    // What is drawn later may test what it wrote.
    const bool writesStencil = each.state.stencil.operation != Stencil::Operation::Keep;
    for (size_t index = 0; index + 3 <= each.indices.size(); index += 3) {
      while (next < hiders.size() && !hiders[next].IsAfter(batch, index)) ++next;
      const uint32_t* triangle = &each.indices[index];
      const auto isHidden = [&] {
        if (writesStencil || next == hiders.size()) return false;
        const Vector2 a = vertices[triangle[0]].position;
        const Vector2 b = vertices[triangle[1]].position;
        const Vector2 c = vertices[triangle[2]].position;
        // Grown by a pixel, as the draw list reckons a shape's area.
        const PixelRect covered =
            batches.ToPixels(Min(a, Min(b, c)), Max(a, Max(b, c)), 1).Intersection(each.state.clip);
        if (!isInside(covered, reach[next])) return false;
        const auto later = std::span<const Hider>(hiders).subspan(next);
        if (std::ranges::any_of(later, [&](const Hider& hider) { return isInside(covered, hider.block); })) {
          return true;
        }
        // A large one may lie under several, such as a backdrop under a wall and a floor.
        return covered.width * covered.height >= kLeastSharedHidden && CoverWhole(later, covered);
      };
      if (!isHidden()) indices.insert(indices.end(), triangle, triangle + 3);
    }
    counts.push_back(static_cast<uint32_t>(indices.size() - first));
  }
  return isPaintedWhole;
}

}  // namespace engine
