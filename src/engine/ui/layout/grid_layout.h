#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Puts the children into equal cells. It fills row by row, with `_columns` to a row or else as many as fit;
/// given only `_rows`, it fills column by column.
class GridLayout : public LayoutGroup {
  ENGINE_TYPE(GridLayout);

 public:
  ENGINE_NESTED_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);

  Vector2 GetCellSize() const { return _cellSize; }
  void SetCellSize(Vector2 cellSize) { SetLayoutSetting(_cellSize, cellSize); }
  Vector2 GetSpacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { SetLayoutSetting(_spacing, spacing); }
  int GetColumns() const { return _columns; }
  void SetColumns(int columns) { SetLayoutSetting(_columns, columns); }

  /// Where the first child goes.
  Corner GetStartCorner() const { return _startCorner; }
  void SetStartCorner(Corner corner) { SetLayoutSetting(_startCorner, corner); }

  LayoutSize GetLayoutSize(UiAxis axis) const override;
  void Arrange(UiAxis axis) override;

 private:
  bool FillsByColumn() const { return _columns <= 0 && _rows > 0; }
  /// The columns and rows in use.
  Vector2Int CountCells(int items) const;
  float LengthOf(UiAxis axis, int cells) const;

  // Settings
  Vector2 _cellSize{100, 100};
  Vector2 _spacing{0, 0};
  int _columns = 0;
  int _rows = 0;
  Corner _startCorner = Corner::UpperLeft;
};

}  // namespace engine
