#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/padding.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Places its object's active children, and asks for the room that they need. They stay put when it is removed.
class LayoutGroup : public UiComponent, public ILayoutElement, public ILayoutController {
  ENGINE_TYPE(LayoutGroup);

 public:
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& padding) { SetLayoutSetting(_padding, padding); }
  /// One edge alone: `SetPadding(&Padding::top, 57)`.
  void SetPadding(float Padding::* edge, float value) { SetLayoutSetting(_padding.*edge, value); }

  /// Where the children gather when there is room to spare.
  TextAlignment GetAlignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { SetLayoutSetting(_alignment, alignment); }

  bool PlacesChildren() const final { return true; }

 protected:
  void OnActivate() override { InvalidateLayout(); }
  void OnDeactivate() override { InvalidateLayout(); }
  void OnChildrenChanged() override { InvalidateLayout(); }

  /// The children that take part, in order. Good until the next call.
  std::span<RectTransform* const> CollectItems() const;

  // Offsets run from the left edge to the right, and from the top edge down.
  float GetInnerLength(UiAxis axis) const;
  float GetAlignedOffset(UiAxis axis, float spareLength) const;
  static void PlaceItem(RectTransform& item, UiAxis axis, float offset, float length);

 private:
  // Settings
  Padding _padding;
  TextAlignment _alignment = TextAlignment::UpperLeft;

  mutable std::vector<RectTransform*> _items;
};

}  // namespace engine
