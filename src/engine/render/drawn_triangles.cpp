#include "engine/render/drawn_triangles.h"

#include <algorithm>
#include <bit>
#include <cmath>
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
/// Or of these, as a mesh's quad is.
constexpr uint32_t kMeshQuadCorners[] = {0, 1, 3, 1, 2, 3};
/// A quad that later rectangles hide this many pixels of is drawn as the parts that they leave showing, at most
/// `kMostParts` of them: fewer pixels would save less than the extra corners cost.
constexpr float kLeastCutAway = 64 * 64;
constexpr size_t kMostParts = 8;
/// Where all the rectangles over a quad would leave too many parts, this many of the largest are tried one by one.
constexpr size_t kMostTried = 16;

/// An upright rectangle in pixels of the target, its edges where they fall.
struct Box {
  Vector2 min, max;

  static Box Of(const PixelRect& block) {
    return {{static_cast<float>(block.x), static_cast<float>(block.y)},
            {static_cast<float>(block.x + block.width), static_cast<float>(block.y + block.height)}};
  }
};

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

/// Whether the six indices are a quad's, as the draw list or a mesh makes them: its four corners in order around it,
/// split along the diagonal from the first or from the second.
bool IsQuad(std::span<const uint32_t> six) {
  const auto isSplit = [&](std::span<const uint32_t> corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
      if (six[i] != six[0] + corners[i]) return false;
    }
    return true;
  };
  return isSplit(kQuadCorners) || isSplit(kMeshQuadCorners);
}

/// The pixels that two triangles fill wholly, if they are an upright rectangle split along a diagonal, whatever the
/// order of their corners (a mesh may give its own).
std::optional<PixelRect> GetFilledPixels(std::span<const uint32_t> six, std::span<const GpuVertex> vertices,
                                         const Batcher& target) {
  Vector2 corner[6];
  for (size_t i = 0; i < 6; ++i) corner[i] = vertices[six[i]].position;
  const Vector2 min = Min(Min(Min(corner[0], corner[1]), Min(corner[2], corner[3])), Min(corner[4], corner[5]));
  const Vector2 max = Max(Max(Max(corner[0], corner[1]), Max(corner[2], corner[3])), Max(corner[4], corner[5]));
  if (min.x == max.x || min.y == max.y) return std::nullopt;
  // Each corner of the rectangle, as a bit: which of its corners each triangle has.
  const auto cornersOf = [&](size_t from) {
    unsigned has = 0;
    for (size_t i = from; i < from + 3; ++i) {
      const Vector2 at = corner[i];
      if ((at.x != min.x && at.x != max.x) || (at.y != min.y && at.y != max.y)) return 0u;
      has |= 1u << ((at.x == max.x ? 1 : 0) | (at.y == max.y ? 2 : 0));
    }
    return has;
  };
  const unsigned first = cornersOf(0);
  const unsigned second = cornersOf(3);
  // Each has three corners, and the ones that they lack are across from each other: together they fill it.
  if (std::popcount(first) != 3 || std::popcount(second) != 3) return std::nullopt;
  const unsigned lacking = (first ^ 0xfu) | (second ^ 0xfu);
  if (lacking != 0x9u && lacking != 0x6u) return std::nullopt;
  // Short of its edges by a little, so that a pixel whose centre lies on an edge does not count.
  constexpr float kInset = -0.01f;
  return target.ToPixels(min, max, kInset);
}

/// What paints every pixel that it covers with a colour of its own: no blending, nor a stencil test that leaves gaps.
bool PaintsOver(const DrawState& state) { return !state.blends && state.stencil.compare == Stencil::Compare::Always; }

const PixelRect& BlockOf(const PixelRect& block) { return block; }
const PixelRect& BlockOf(const Hider& hider) { return hider.block; }

/// Sweeps an area band by band between the edges of the blocks that reach into it, from the bottom up, and gives
/// `onBand` each band's lower and upper edge and the spans across it that no block covers whole, from left to right.
/// Stops where `onBand` returns false, and returns whether it went to the top.
template <typename Blocks, typename OnBand>
bool SweepUncovered(const Box& area, const Blocks& blocks, OnBand&& onBand) {
  std::vector<float> edges{area.min.y, area.max.y};
  for (const auto& each : blocks) {
    const PixelRect& block = BlockOf(each);
    if (block.x >= area.max.x || block.x + block.width <= area.min.x) continue;
    for (const int edge : {block.y, block.y + block.height}) {
      if (edge > area.min.y && edge < area.max.y) edges.push_back(static_cast<float>(edge));
    }
  }
  std::ranges::sort(edges);
  const auto last = std::ranges::unique(edges).begin();
  std::vector<std::pair<float, float>> spans;
  std::vector<std::pair<float, float>> gaps;
  for (auto edge = edges.begin(); edge + 1 < last; ++edge) {
    spans.clear();
    for (const auto& each : blocks) {
      const PixelRect& block = BlockOf(each);
      if (block.y <= *edge && block.y + block.height >= edge[1]) {
        spans.emplace_back(static_cast<float>(block.x), static_cast<float>(block.x + block.width));
      }
    }
    std::ranges::sort(spans);
    gaps.clear();
    float reached = area.min.x;
    for (const auto& [from, to] : spans) {
      if (reached >= area.max.x) break;
      if (from > reached) gaps.emplace_back(reached, std::min(from, area.max.x));
      reached = std::max(reached, to);
    }
    if (reached < area.max.x) gaps.emplace_back(reached, area.max.x);
    if (!onBand(*edge, edge[1], std::span<const std::pair<float, float>>(gaps))) return false;
  }
  return true;
}

/// The parts of an area that no block covers, as upright rectangles: band by band, each part joined to the band's
/// before where it spans the same. False when there would be more than `most`.
template <typename Blocks>
bool FindUncovered(const Box& area, const Blocks& blocks, std::vector<Box>& parts, size_t most) {
  parts.clear();
  // The parts that reach the top of the band before, and this band's.
  std::vector<size_t> before;
  std::vector<size_t> now;
  return SweepUncovered(area, blocks, [&](float bottom, float top, std::span<const std::pair<float, float>> gaps) {
    now.clear();
    for (const auto& [from, to] : gaps) {
      const auto joined =
          std::ranges::find_if(before, [&](size_t i) { return parts[i].min.x == from && parts[i].max.x == to; });
      if (joined != before.end()) {
        parts[*joined].max.y = top;
        now.push_back(*joined);
      } else {
        now.push_back(parts.size());
        parts.push_back({{from, bottom}, {to, top}});
      }
    }
    std::swap(before, now);
    return parts.size() <= most;
  });
}

std::vector<Hider> FindHiders(std::span<const Batcher::Batch> batches, std::span<const GpuVertex> vertices,
                              const Batcher& target) {
  std::vector<Hider> hiders;
  // What wrote the stencil so far, grown by a pixel: an opaque shape drawn where the stencil differs from a value that
  // the clear did not leave paints every pixel outside these.
  std::vector<Hider> stencilled;
  std::vector<PixelRect> marked;
  std::vector<Box> parts;
  for (size_t batch = 0; batch < batches.size(); ++batch) {
    const DrawState& state = batches[batch].state;
    const std::span<const uint32_t> indices = batches[batch].indices;
    if (state.stencil.operation != Stencil::Operation::Keep) {
      for (size_t index = 0; index + 3 <= indices.size(); index += 3) {
        const Vector2 a = vertices[indices[index]].position;
        const Vector2 b = vertices[indices[index + 1]].position;
        const Vector2 c = vertices[indices[index + 2]].position;
        stencilled.push_back({batch, index, target.ToPixels(Min(a, Min(b, c)), Max(a, Max(b, c)), 1)});
      }
    }
    const bool paintsUnmarked = state.stencil.compare == Stencil::Compare::NotEqual && state.stencil.reference != 0 &&
                                state.stencil.operation == Stencil::Operation::Keep;
    if (state.blends || !(PaintsOver(state) || paintsUnmarked)) continue;
    for (size_t index = 0; index + std::size(kQuadCorners) <= indices.size(); index += 3) {
      const auto filled = GetFilledPixels(indices.subspan(index, std::size(kQuadCorners)), vertices, target);
      if (!filled) continue;
      const PixelRect block = filled->Intersection(state.clip);
      index += 3;
      if (block.IsEmpty()) continue;
      if (!paintsUnmarked) {
        hiders.push_back({batch, index - 3, block});
        continue;
      }
      marked.clear();
      for (const Hider& each : stencilled) {
        if (!each.IsAfter(batch, index - 3)) marked.push_back(each.block);
      }
      if (!FindUncovered(Box::Of(block), marked, parts, kMostParts)) continue;
      for (const Box& part : parts) {
        const auto at = [](float edge) { return static_cast<int>(edge); };
        hiders.push_back(
            {batch,
             index - 3,
             {at(part.min.x), at(part.min.y), at(part.max.x) - at(part.min.x), at(part.max.y) - at(part.min.y)}});
      }
    }
  }
  return hiders;
}

/// The least upright rectangle around what the blocks leave of the area; empty where they cover it whole.
PixelRect FindUncoveredBounds(std::span<const Hider> hiders, const PixelRect& area) {
  Box bounds{Vector2(area.x + area.width, area.y + area.height), Vector2(area.x, area.y)};
  SweepUncovered(Box::Of(area), hiders, [&](float bottom, float top, std::span<const std::pair<float, float>> gaps) {
    if (gaps.empty()) return true;
    bounds.min = Min(bounds.min, Vector2(gaps.front().first, bottom));
    bounds.max = Max(bounds.max, Vector2(gaps.back().second, top));
    return true;
  });
  if (bounds.min.x >= bounds.max.x) return {};
  const auto at = [](float edge) { return static_cast<int>(edge); };
  return {at(bounds.min.x), at(bounds.min.y), at(bounds.max.x) - at(bounds.min.x), at(bounds.max.y) - at(bounds.min.y)};
}

/// Whether the blocks together cover the whole area.
bool CoverWhole(std::span<const Hider> hiders, const PixelRect& area) {
  return SweepUncovered(Box::Of(area), hiders,
                        [](float, float, std::span<const std::pair<float, float>> gaps) { return gaps.empty(); });
}

/// Whether every value that the quad's two triangles spread across it is spread evenly, so that any point of it takes
/// the same value from either: the values changing at the same rate along opposite sides, and those of recolouring
/// and water the same at each corner.
bool IsEven(std::span<const GpuVertex, 4> corner) {
  const auto isFlat = [&](const GpuVertex& other) {
    return other.effect.w == 1 && other.top == corner[0].top && other.bottom == corner[0].bottom &&
           other.recolorWeights == corner[0].recolorWeights && other.water == corner[0].water;
  };
  const auto isEven = [](auto a, auto b, auto c, auto d) { return a + c == b + d; };
  const auto channels = [&](int i) {
    const Color32 color = corner[i].color;
    return glm::ivec4(color.r, color.g, color.b, color.a);
  };
  return std::ranges::all_of(corner, isFlat) && isEven(channels(0), channels(1), channels(2), channels(3)) &&
         isEven(corner[0].uv, corner[1].uv, corner[2].uv, corner[3].uv) &&
         isEven(corner[0].effect, corner[1].effect, corner[2].effect, corner[3].effect);
}

template <typename T>
T LerpEach(const T& from, const T& to, float t) {
  T result = from;
  for (int i = 0; i < T::length(); ++i) result[i] = std::lerp(from[i], to[i], t);
  return result;
}

/// A point of the quad, from its first corner towards its fourth by `across` and towards its second by `up`, exact at
/// the corners.
GpuVertex PointOf(std::span<const GpuVertex, 4> corner, float across, float up) {
  GpuVertex point = corner[0];
  const auto at = [&](auto GpuVertex::* member) {
    return LerpEach(LerpEach(corner[0].*member, corner[3].*member, across),
                    LerpEach(corner[1].*member, corner[2].*member, across), up);
  };
  point.position = at(&GpuVertex::position);
  point.uv = at(&GpuVertex::uv);
  point.effect = at(&GpuVertex::effect);
  // The colour changes evenly across the quad, so a part's corners take what the whole quad gives there, to the
  // nearest step of eight bits.
  if (corner[0].color != corner[1].color || corner[0].color != corner[3].color) {
    const auto channels = [&](int i) {
      const Color32 color = corner[i].color;
      return Vector4(color.r, color.g, color.b, color.a);
    };
    const Vector4 color =
        LerpEach(LerpEach(channels(0), channels(3), across), LerpEach(channels(1), channels(2), across), up);
    const auto step = [](float value) { return static_cast<uint8_t>(std::lround(value)); };
    point.color = {step(color.x), step(color.y), step(color.z), step(color.w)};
  }
  return point;
}

/// Cuts away what later opaque rectangles hide of an upright quad, where that is worth it: the parts left are added
/// as quads of their own, their corners after the batches' and `added`'s, and their indices to `indices`. False when
/// the quad is to be drawn as it is.
bool CutAwayHidden(std::span<const GpuVertex, 4> corner, const PixelRect& clip, std::span<const Hider> later,
                   const Batcher& target, std::vector<uint32_t>& indices, std::vector<GpuVertex>& added) {
  const Rect& view = target.GetView();
  const Vector2 pixels(target.GetPixels());
  const auto toPixels = [&](Vector2 point) { return (point - view.GetMin()) / view.GetSize() * pixels; };
  const Vector2 first = toPixels(corner[0].position);
  const Vector2 opposite = toPixels(corner[2].position);
  const Box whole{Min(first, opposite), Max(first, opposite)};
  // Only what the clip lets through counts. A part that reaches the clip goes on to the quad's own edge, as nothing
  // shows beyond it, and so keeps the quad's corners there.
  const Box area{Max(whole.min, Vector2(clip.x, clip.y)),
                 Min(whole.max, Vector2(clip.x + clip.width, clip.y + clip.height))};
  if (area.min.x >= area.max.x || area.min.y >= area.max.y) return false;
  // Only the blocks that reach into it, those that hide most of it first.
  std::vector<std::pair<float, PixelRect>> reaching;
  for (const Hider& hider : later) {
    const PixelRect& block = hider.block;
    const float left = std::max(area.min.x, static_cast<float>(block.x));
    const float right = std::min(area.max.x, static_cast<float>(block.x + block.width));
    const float bottom = std::max(area.min.y, static_cast<float>(block.y));
    const float top = std::min(area.max.y, static_cast<float>(block.y + block.height));
    if (left >= right || bottom >= top) continue;
    reaching.emplace_back((right - left) * (top - bottom), block);
  }
  if (reaching.empty()) return false;
  std::ranges::stable_sort(reaching, std::ranges::greater{}, &std::pair<float, PixelRect>::first);
  std::vector<PixelRect> blocks;
  for (const auto& [hidden, block] : reaching) blocks.push_back(block);
  std::vector<Box> parts;
  if (!FindUncovered(area, blocks, parts, kMostParts)) {
    // Too many parts around them all, as where small pictures lie over a window's edge: the largest are cut away
    // around, each as long as the parts stay few with it, and the rest are drawn over.
    blocks.clear();
    parts.clear();
    std::vector<Box> tried;
    for (size_t i = 0; i < std::min(reaching.size(), kMostTried); ++i) {
      blocks.push_back(reaching[i].second);
      if (FindUncovered(area, blocks, tried, kMostParts)) {
        std::swap(parts, tried);
      } else {
        blocks.pop_back();
      }
    }
    if (blocks.empty()) return false;
  }
  float shown = 0;
  for (Box& part : parts) {
    shown += (part.max.x - part.min.x) * (part.max.y - part.min.y);
    for (int axis = 0; axis < 2; ++axis) {
      if (part.min[axis] == area.min[axis]) part.min[axis] = whole.min[axis];
      if (part.max[axis] == area.max[axis]) part.max[axis] = whole.max[axis];
    }
  }
  if ((area.max.x - area.min.x) * (area.max.y - area.min.y) - shown < kLeastCutAway) return false;
  // Where a part's edge lies along the quad, as a share from its first corner to its fourth (across) or its second
  // (up). The quad's own edges come out exactly 0 or 1, so its corners are kept as they were.
  const Vector2 second = toPixels(corner[1].position);
  const Vector2 fourth = toPixels(corner[3].position);
  const auto share = [&](Vector2 at, const Vector2& towards) {
    const int axis = towards.x != first.x ? 0 : 1;
    return (at[axis] - first[axis]) / (towards[axis] - first[axis]);
  };
  for (const Box& part : parts) {
    // Pixels whose centres lie inside it, counting its edges.
    const auto isEmpty = [](float from, float to) { return std::floor(to - 0.5f) < std::ceil(from - 0.5f); };
    if (isEmpty(part.min.x, part.max.x) || isEmpty(part.min.y, part.max.y)) continue;
    // From the side nearest the first corner, so that each part turns the way the quad does.
    float across[] = {share(part.min, fourth), share(part.max, fourth)};
    float up[] = {share(part.min, second), share(part.max, second)};
    if (across[0] > across[1]) std::swap(across[0], across[1]);
    if (up[0] > up[1]) std::swap(up[0], up[1]);
    const auto start = static_cast<uint32_t>(target.GetVertices().size() + added.size());
    for (const auto& [a, u] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
      added.push_back(PointOf(corner, across[a], up[u]));
    }
    for (const uint32_t each : kQuadCorners) indices.push_back(start + each);
  }
  return true;
}

}  // namespace

PixelRect ListDrawnTriangles(const Batcher& batches, std::vector<uint32_t>& indices, std::vector<uint32_t>& counts,
                             std::vector<GpuVertex>& added) {
  indices.clear();
  counts.clear();
  added.clear();
  const std::span<const Batcher::Batch> all = batches.GetAll();
  const std::span<const GpuVertex> vertices = batches.GetVertices();
  std::vector<Hider> hiders = FindHiders(all, vertices, batches);
  if (const std::span<const PaintedBlock> painted = batches.GetPainted(); !painted.empty()) {
    for (const PaintedBlock& each : painted) hiders.push_back({each.batch, each.index, each.block});
    std::ranges::stable_sort(hiders, [](const Hider& a, const Hider& b) { return b.IsAfter(a.batch, a.index); });
  }
  const Vector2Int pixels = batches.GetPixels();
  const PixelRect unpainted = FindUncoveredBounds(hiders, {0, 0, pixels.x, pixels.y});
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
      if (writesStencil || next == hiders.size()) {
        indices.insert(indices.end(), triangle, triangle + 3);
        continue;
      }
      const Vector2 a = vertices[triangle[0]].position;
      const Vector2 b = vertices[triangle[1]].position;
      const Vector2 c = vertices[triangle[2]].position;
      // Grown by a pixel, as the draw list reckons a shape's area.
      const PixelRect covered = batches.ToPixels(Min(a, Min(b, c)), Max(a, Max(b, c)), 1).Intersection(each.state.clip);
      const auto later = std::span<const Hider>(hiders).subspan(next);
      const bool isHidden =
          isInside(covered, reach[next]) &&
          (std::ranges::any_of(later, [&](const Hider& hider) { return isInside(covered, hider.block); }) ||
           // A large one may lie under several, such as a backdrop under a wall and a floor.
           (covered.width * covered.height >= kLeastSharedHidden && CoverWhole(later, covered)));
      if (isHidden) continue;
      // A large upright quad that later rectangles hide part of is drawn as the parts that they leave.
      const PixelRect reached = covered.Intersection(reach[next]);
      if (reached.width * reached.height >= kLeastCutAway && index + std::size(kQuadCorners) <= each.indices.size() &&
          IsQuad(std::span(each.indices).subspan(index, std::size(kQuadCorners))) &&
          GetFilledPixels(std::span(each.indices).subspan(index, std::size(kQuadCorners)), vertices, batches) &&
          IsEven(std::span<const GpuVertex, 4>(&vertices[triangle[0]], 4)) &&
          CutAwayHidden(std::span<const GpuVertex, 4>(&vertices[triangle[0]], 4), each.state.clip, later, batches,
                        indices, added)) {
        index += 3;
        continue;
      }
      indices.insert(indices.end(), triangle, triangle + 3);
    }
    counts.push_back(static_cast<uint32_t>(indices.size() - first));
  }
  return unpainted;
}

}  // namespace engine
