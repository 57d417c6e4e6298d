#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Stands the children in one line. They keep their own sizes unless it is told to control them.
class LineLayout : public LayoutGroup {
  ENGINE_TYPE(LineLayout);

 public:
  float GetSpacing() const { return _spacing; }
  void SetSpacing(float spacing) { SetLayoutSetting(_spacing, spacing); }

  /// The last child comes first.
  bool IsReversed() const { return _reversed; }
  void SetReversed(bool reversed) { SetLayoutSetting(_reversed, reversed); }

  LayoutSize GetLayoutSize(UiAxis axis) const override;
  void Arrange(UiAxis axis) override;

 protected:
  explicit LineLayout(UiAxis direction) : _direction(direction) {}

 private:
  bool Controls(UiAxis axis) const { return axis == kHorizontal ? _controlWidth : _controlHeight; }
  bool Expands(UiAxis axis) const { return axis == kHorizontal ? _expandWidth : _expandHeight; }
  LayoutSize MeasureItem(const RectTransform& item, UiAxis axis) const;
  LayoutSize MeasureItems(UiAxis axis) const;
  void ArrangeAlong();
  void ArrangeAcross(UiAxis axis);

  // Settings
  float _spacing = 0;
  bool _reversed = false;
  /// Children are given the size that they ask for.
  bool _controlWidth = false;
  bool _controlHeight = false;
  /// All children share the spare room.
  bool _expandWidth = false;
  bool _expandHeight = false;

  const UiAxis _direction;
};

/// A row, from left to right.
class HorizontalLayout : public LineLayout {
  ENGINE_TYPE(HorizontalLayout);

 public:
  HorizontalLayout() : LineLayout(kHorizontal) {}
};

/// A column, from top to bottom.
class VerticalLayout : public LineLayout {
  ENGINE_TYPE(VerticalLayout);

 public:
  VerticalLayout() : LineLayout(kVertical) {}
};

}  // namespace engine
