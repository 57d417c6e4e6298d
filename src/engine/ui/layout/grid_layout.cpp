#include "engine/ui/layout/grid_layout.h"

namespace engine {
namespace {

/// Keeps a rounding error from costing a column that fits exactly.
constexpr float kFitTolerance = 0.01f;

}  // namespace

REGISTER_COMPONENT(GridLayout, LayoutGroup, _cellSize, _spacing, _columns, _rows, _startCorner);

LayoutSize GridLayout::GetLayoutSize(UiAxis axis) const {
  const int items = static_cast<int>(CollectItems().size());
  const float padding = GetPadding().GetTotal()[axis];
  if (axis == kHorizontal && _columns <= 0 && _rows <= 0) {
    // Its width decides the columns, so it cannot follow from them: it asks to be about square.
    const int columns = CeilToInt(std::sqrt(static_cast<float>(items)));
    return {padding + LengthOf(axis, std::min(items, 1)), padding + LengthOf(axis, columns), -1};
  }
  const int cells = axis == kHorizontal && _columns > 0 ? _columns : CountCells(items)[axis];
  const float length = padding + LengthOf(axis, cells);
  return {length, length, -1};
}

void GridLayout::Arrange(UiAxis axis) {
  const auto items = CollectItems();
  const int count = static_cast<int>(items.size());
  const Vector2Int cells = CountCells(count);
  const float start = GetAlignedOffset(axis, GetInnerLength(axis) - LengthOf(axis, cells[axis]));
  const bool isMirrored = axis == kHorizontal ? _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight
                                              : _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;

  for (int i = 0; i < count; ++i) {
    const Vector2Int cell =
        FillsByColumn() ? Vector2Int(i / cells.y, i % cells.y) : Vector2Int(i % cells.x, i / cells.x);
    const int index = isMirrored ? cells[axis] - 1 - cell[axis] : cell[axis];
    PlaceItem(*items[i], axis, start + static_cast<float>(index) * (_cellSize + _spacing)[axis], _cellSize[axis]);
  }
}

Vector2Int GridLayout::CountCells(int items) const {
  if (items == 0) return {0, 0};
  const auto linesOf = [items](int perLine) { return (items + perLine - 1) / perLine; };
  if (FillsByColumn()) return {linesOf(_rows), std::min(_rows, items)};

  const float fitting = (GetInnerLength(kHorizontal) + _spacing.x + kFitTolerance) / (_cellSize.x + _spacing.x);
  const int columns = Clamp(_columns > 0 ? _columns : FloorToInt(fitting), 1, items);
  return {columns, linesOf(columns)};
}

float GridLayout::LengthOf(UiAxis axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis] : 0;
}

}  // namespace engine
