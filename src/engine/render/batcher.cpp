/*
 * Sorts a frame's shapes into batches of one draw state each, with all their vertices in one
 * shared array. Reserve appends a shape's vertices, then Commit gives them indices in a batch or
 * Discard drops them; Cover belongs between Reserve and Commit. Each batch marks the grid cells
 * that it touches, which tells how far back a later shape may go in the drawing order.
 */
#include "engine/render/batcher.h"

namespace engine {

namespace {

constexpr int kGridSide = 64;
/// Bounds the work for one shape in a frame of very many batches.
constexpr size_t kMaxLookBack = 64;
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// The grid cells under a block of pixels.
class CellBlock {
 public:
  // The area must not be empty and must lie within the target, which keeps rows and shifts within
  // 0 to 63. On a target 640 pixels wide, x 100 and width 50 set bits 10 to 14.
  CellBlock(const PixelRect& area, Vector2Int pixels)
      : _firstRow(area.y * kGridSide / pixels.y), _lastRow((area.y + area.height - 1) * kGridSide / pixels.y) {
    const int firstColumn = area.x * kGridSide / pixels.x;
    const int lastColumn = (area.x + area.width - 1) * kGridSide / pixels.x;
    _columns = (~uint64_t{0} << firstColumn) & (~uint64_t{0} >> (kGridSide - 1 - lastColumn));
  }

  bool Touches(const uint64_t* rows) const {
    for (int row = _firstRow; row <= _lastRow; ++row) {
      if (rows[row] & _columns) return true;
    }
    return false;
  }
  void Mark(uint64_t* rows) const {
    for (int row = _firstRow; row <= _lastRow; ++row) rows[row] |= _columns;
  }

 private:
  int _firstRow;
  int _lastRow;
  uint64_t _columns;
};

}  // namespace

PixelRect Batcher::ToPixels(Vector2 min, Vector2 max, float margin) const {
  const auto edge = [](float share, int count, float shift) {
    // Adding a half before the cut to an integer takes a pixel in by its centre: a left edge at
    // 10.4 gives 10, one at 10.6 gives 11.
    return static_cast<int>(Clamp01(share + shift / count) * count + 0.5f);
  };
  const int left = edge((min.x - _view.x) / _view.width, _pixels.x, -margin);
  const int bottom = edge((min.y - _view.y) / _view.height, _pixels.y, -margin);
  return {left, bottom, edge((max.x - _view.x) / _view.width, _pixels.x, margin) - left,
          edge((max.y - _view.y) / _view.height, _pixels.y, margin) - bottom};
}

void Batcher::Begin(const Rect& view, Vector2Int pixels) {
  _cache.Begin();
  _view = view;
  _pixels = pixels;
  _vertices.clear();
  _batchCount = 0;
  _isCovered = false;
  _painted.clear();
}

void Batcher::Cover() {
  _isCovered = true;
  const auto writesStencil = [](const Batch& batch) {
    return batch.state.stencil.operation != Stencil::Operation::Keep;
  };
  if (std::ranges::any_of(GetAll(), writesStencil)) return;
  // The pending shape's vertices move to the front, so the span from Reserve no longer points at
  // them. Its indices are not written yet, so none need shifting.
  _vertices.erase(_vertices.begin(), _vertices.begin() + static_cast<std::ptrdiff_t>(_shapeStart));
  _shapeStart = 0;
  _batchCount = 0;
  _painted.clear();
}

std::span<GpuVertex> Batcher::Reserve(size_t count) {
  _shapeStart = _vertices.size();
  _vertices.resize(_shapeStart + count);
  return {_vertices.data() + _shapeStart, count};
}

void Batcher::Commit(const DrawState& state, const PixelRect& area, std::span<const uint16_t> indices) {
  Batch& home = Place(state, area);
  std::vector<uint32_t>& all = home.indices;
  _lastBatch = static_cast<size_t>(&home - _batches.data());
  _lastIndex = all.size();
  const auto start = static_cast<uint32_t>(_shapeStart);
  for (const uint16_t index : indices) all.push_back(start + index);
  if (!indices.empty()) return;
  for (uint32_t quad = start; quad + 4 <= _vertices.size(); quad += 4) {
    for (const uint32_t corner : kQuadIndices) all.push_back(quad + corner);
  }
}

Batcher::Batch& Batcher::Place(const DrawState& state, const PixelRect& area) {
  const CellBlock block(area, _pixels);
  Batch* home = nullptr;
  for (size_t back = 1; back <= std::min(_batchCount, kMaxLookBack); ++back) {
    Batch& batch = _batches[_batchCount - back];
    // Tested before the overlap, since a batch draws its indices in order and so a shape may join
    // one that it overlaps. A match does not end the search, as an earlier batch may match too.
    if (batch.state == state) home = &batch;
    if (block.Touches(batch.cells.data())) break;
  }
  if (!home) home = &Open(state);
  block.Mark(home->cells.data());
  return *home;
}

Batcher::Batch& Batcher::Open(const DrawState& state) {
  if (_batchCount == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_batchCount++];
  batch.state = state;
  batch.indices.clear();
  batch.cells = {};
  return batch;
}

}  // namespace engine
