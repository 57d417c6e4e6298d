/*
 * Measures children and places them in a line, one axis at a time. The same measurement of each
 * child feeds both the size reported upwards and the placing, so the two agree. Along the line the
 * children share the inner length; across it each is fitted to the room by itself.
 */
#include "engine/ui/layout/line_layout.h"

namespace engine {

REGISTER_COMPONENT(LineLayout, LayoutGroup, _spacing, _reversed, _controlWidth, _controlHeight, _expandWidth,
                   _expandHeight);
REGISTER_COMPONENT(HorizontalLayout, LineLayout);
REGISTER_COMPONENT(VerticalLayout, LineLayout);

LayoutSize LineLayout::GetLayoutSize(UiAxis axis) const {
  const LayoutSize items = MeasureItems(axis);
  const float padding = GetPadding().GetTotal()[axis];
  return {items.min + padding, items.preferred + padding, items.flexible};
}

void LineLayout::Arrange(UiAxis axis) { axis == _direction ? ArrangeAlong() : ArrangeAcross(axis); }

LayoutSize LineLayout::MeasureItem(const RectTransform& item, UiAxis axis) const {
  const float own = item.GetSizeDelta()[axis];
  LayoutSize size = Controls(axis) ? Layout::Measure(item.GetObject(), axis) : LayoutSize{own, own, 0};
  // An expanding child that is not controlled gets more room around it, but keeps its own length.
  if (Expands(axis)) size.flexible = std::max(size.flexible, 1.0f);
  return size;
}

LayoutSize LineLayout::MeasureItems(UiAxis axis) const {
  LayoutSize total;
  float gap = 0;
  for (const RectTransform* item : CollectItems()) {
    const LayoutSize size = MeasureItem(*item, axis);
    if (axis == _direction) {
      total = {total.min + gap + size.min, total.preferred + gap + size.preferred, total.flexible + size.flexible};
      // The gap is zero for the first child, so three children count two spacings.
      gap = _spacing;
    } else {
      total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
               std::max(total.flexible, size.flexible)};
    }
  }
  return total;
}

void LineLayout::ArrangeAlong() {
  const UiAxis axis = _direction;
  const LineShare share(MeasureItems(axis), GetInnerLength(axis));
  const float start = GetAlignedOffset(axis, 0);
  float offset = GetAlignedOffset(axis, share.Spare());

  // Collected only now, because measuring above refilled the same buffer.
  const auto items = CollectItems();
  for (size_t i = 0; i < items.size(); ++i) {
    RectTransform& item = *items[_reversed ? items.size() - 1 - i : i];
    const float room = share.LengthOf(MeasureItem(item, axis));
    const float length = Controls(axis) ? room : item.GetSizeDelta()[axis];
    // Both aligned offsets include the leading padding, so one is taken off again. A centred child
    // of 30 in a room of 50 sits 10 into that room.
    PlaceItem(item, axis, offset + GetAlignedOffset(axis, room - length) - start, length);
    offset += room + _spacing;
  }
}

void LineLayout::ArrangeAcross(UiAxis axis) {
  const float room = GetInnerLength(axis);
  for (RectTransform* item : CollectItems()) {
    const LayoutSize size = MeasureItem(*item, axis);
    const bool fills = Controls(axis) && size.flexible > 0;
    // The minimum wins over the room. A child that is not controlled has equal minimum and
    // preferred sizes, so it keeps its size and may stick out, with a negative spare length for
    // the alignment.
    const float length = std::max(size.min, fills ? room : std::min(room, size.preferred));
    PlaceItem(*item, axis, GetAlignedOffset(axis, room - length), length);
  }
}

}  // namespace engine
