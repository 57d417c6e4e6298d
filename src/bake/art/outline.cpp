#include "bake/art/outline.h"

#include <algorithm>
#include <span>

#include <glm/geometric.hpp>

#include "bake/art/bitmap.h"

namespace bake {
namespace {

constexpr uint8_t kSolidAlpha = 64;
/// An island counts as a speck below this share of the largest one's area.
constexpr float kSpeckShare = 0.02f;

/// Walks the edges between solid and clear texels, keeping the solid side on its right.
class EdgeWalker {
 public:
  explicit EdgeWalker(const Bitmap& bitmap)
      : _bitmap(bitmap), _topWalked(static_cast<size_t>(bitmap.Width()) * bitmap.Height()) {}

  /// The corners of every closed edge: clockwise around islands, the other way around holes.
  std::vector<Polygon> WalkAll() {
    std::vector<Polygon> loops;
    for (int y = 0; y < _bitmap.Height(); ++y) {
      for (int x = 0; x < _bitmap.Width(); ++x) {
        if (IsSolid({x, y}) && !IsSolid({x, y - 1}) && !_topWalked[Index({x, y})]) loops.push_back(Walk({x, y}));
      }
    }
    return loops;
  }

 private:
  static glm::ivec2 TurnedRight(glm::ivec2 heading) { return {-heading.y, heading.x}; }

  size_t Index(glm::ivec2 texel) const { return static_cast<size_t>(texel.y) * _bitmap.Width() + texel.x; }

  bool IsSolid(glm::ivec2 texel) const {
    return texel.x >= 0 && texel.y >= 0 && texel.x < _bitmap.Width() && texel.y < _bitmap.Height() &&
           _bitmap.Alpha(texel.x, texel.y) >= kSolidAlpha;
  }

  /// Whether the texel that lies diagonally from a corner is solid.
  bool IsSolidTowards(glm::ivec2 corner, glm::ivec2 diagonal) const { return IsSolid(corner + (diagonal - 1) / 2); }

  Polygon Walk(glm::ivec2 start) {
    const glm::ivec2 east(1, 0);
    Polygon corners;
    glm::ivec2 at = start, heading = east;
    do {
      if (heading == east) _topWalked[Index(at)] = true;
      at += heading;
      const glm::ivec2 right = TurnedRight(heading);
      const glm::ivec2 next = !IsSolidTowards(at, heading + right)  ? right
                              : IsSolidTowards(at, heading - right) ? -right
                                                                    : heading;
      if (next != heading) corners.emplace_back(at);
      heading = next;
    } while (at != start || heading != east);
    return corners;
  }

  const Bitmap& _bitmap;
  std::vector<bool> _topWalked;
};

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

/// Negative for a hole.
float Area(const Polygon& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return twice / 2;
}

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
  const glm::vec2 along = to - from;
  const float share = from == to ? 0 : std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
  return glm::distance(point, from + along * share);
}

/// Douglas and Peucker's method. Adds the points worth keeping, all but the last.
void Simplify(std::span<const glm::vec2> line, float tolerance, Polygon& kept) {
  const auto stray = [&](glm::vec2 point) { return DistanceToSegment(point, line.front(), line.back()); };
  const auto farthest = std::ranges::max_element(line, {}, stray);
  if (stray(*farthest) <= tolerance) {
    kept.push_back(line.front());
    return;
  }
  Simplify({line.begin(), farthest + 1}, tolerance, kept);
  Simplify({farthest, line.end()}, tolerance, kept);
}

Polygon Simplified(Polygon loop, float tolerance) {
  constexpr float kFinestTolerance = 0.25f;
  loop.push_back(loop.front());
  Polygon kept;
  // A thin stroke collapses to a line at first, and needs a closer look.
  for (; kept.size() < 3 && tolerance >= kFinestTolerance; tolerance /= 2) {
    kept.clear();
    Simplify(loop, tolerance, kept);
  }
  return kept;
}

}  // namespace

std::vector<Polygon> TraceOutlines(const Bitmap& bitmap, float tolerance) {
  std::vector<Polygon> loops = EdgeWalker(bitmap).WalkAll();
  std::ranges::stable_sort(loops, std::greater(), Area);
  std::vector<Polygon> outlines;
  for (const Polygon& loop : loops) {
    if (Area(loop) < Area(loops.front()) * kSpeckShare) break;
    outlines.push_back(Simplified(loop, std::max(tolerance, 1.f)));
  }
  return outlines;
}

}  // namespace bake
