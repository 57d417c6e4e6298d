#include "bake/art/packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include <glm/common.hpp>

namespace bake {
namespace {

/// A page that is filled from the top. It remembers only how far down each run of columns is taken.
class Skyline {
 public:
  explicit Skyline(glm::ivec2 size) : _size(size), _ledges{{0, 0}} {}

  /// Takes the highest place that has room for the box.
  std::optional<glm::ivec2> Take(glm::ivec2 box) {
    std::optional<glm::ivec2> best;
    for (const glm::ivec2& ledge : _ledges) {
      if (ledge.x + box.x > _size.x) break;
      const int y = Depth(ledge.x, ledge.x + box.x);
      if (y + box.y <= _size.y && (!best || y < best->y)) best = {ledge.x, y};
    }
    if (best) Fill(best->x, best->x + box.x, best->y + box.y);
    return best;
  }

 private:
  int Depth(int left, int right) const {
    int depth = 0;
    for (const glm::ivec2& ledge : _ledges) {
      if (ledge.x >= right) break;
      depth = ledge.x <= left ? ledge.y : std::max(depth, ledge.y);
    }
    return depth;
  }

  void Fill(int left, int right, int depth) {
    const int depthBeyond = Depth(right, right + 1);
    std::erase_if(_ledges, [&](glm::ivec2 ledge) { return ledge.x >= left && ledge.x <= right; });
    const auto next = std::ranges::find_if(_ledges, [&](glm::ivec2 ledge) { return ledge.x > right; });
    _ledges.insert(next, {{left, depth}, {right, depthBeyond}});
  }

  glm::ivec2 _size;
  std::vector<glm::ivec2> _ledges;  // Where each run starts, and its depth; left to right.
};

/// A narrower page for a small set of boxes leaves less of its last row empty.
int PageWidth(std::span<const glm::ivec2> boxes, int pageSide) {
  constexpr double kSlack = 1.25;
  double area = 0;
  int widest = 0;
  for (const glm::ivec2& box : boxes) {
    if (box.x > pageSide || box.y > pageSide) continue;
    area += static_cast<double>(box.x) * box.y;
    widest = std::max(widest, box.x);
  }
  const auto width = static_cast<int>(std::sqrt(area * kSlack));
  // Close to a full page, a narrow one would spill onto a second.
  return width > pageSide * 3 / 4 ? pageSide : std::max(width, widest);
}

}  // namespace

Packing Pack(std::span<const glm::ivec2> boxes, int pageSide) {
  std::vector<size_t> tallestFirst(boxes.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return boxes[i].y; });

  const glm::ivec2 pageSize(PageWidth(boxes, pageSide), pageSide);
  std::vector<Skyline> pages;
  Packing packing;
  packing.places.resize(boxes.size());
  for (const size_t i : tallestFirst) {
    const glm::ivec2 box = boxes[i];
    size_t page = 0;
    std::optional<glm::ivec2> corner;
    while (page < pages.size() && !(corner = pages[page].Take(box))) ++page;
    if (!corner) {
      const bool oversized = box.x > pageSide || box.y > pageSide;
      corner = pages.emplace_back(oversized ? box : pageSize).Take(box);
      packing.pageSizes.emplace_back(0, 0);
    }
    packing.places[i] = {static_cast<int>(page), *corner};
    packing.pageSizes[page] = glm::max(packing.pageSizes[page], *corner + box);
  }
  return packing;
}

}  // namespace bake
