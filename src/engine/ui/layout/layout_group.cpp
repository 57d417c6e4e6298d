/*
 * Gives concrete layouts their shared steps: picking the children that take part, finding the
 * length left inside the padding, and turning an offset from the upper left into anchors, size and
 * position.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/layout_element.h"

namespace engine {

REGISTER_COMPONENT(LayoutGroup, UiComponent, _padding, _alignment);

std::span<RectTransform* const> LayoutGroup::CollectItems() const {
  _items.clear();
  const SceneObject& object = GetObject();
  for (int i = 0; i < object.GetChildCount(); ++i) {
    const SceneObject& child = object.GetChild(i);
    if (!child.IsActiveSelf()) continue;
    const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
    // The flag counts only while its element is enabled.
    if (element && element->IsEnabled() && element->IgnoresLayout()) continue;
    if (const Ref<RectTransform> item = child.GetComponent<RectTransform>()) _items.push_back(item.Get());
  }
  return _items;
}

float LayoutGroup::GetInnerLength(UiAxis axis) const {
  return GetRectTransform().GetSize()[axis] - _padding.GetTotal()[axis];
}

float LayoutGroup::GetAlignedOffset(UiAxis axis, float spareLength) const {
  // The alignment's number is read as a cell of a 3 by 3 grid, row by row: cell 5 is column 2 of
  // row 1, so it adds all the spare width but half the spare height.
  const int cell = static_cast<int>(_alignment);
  if (axis == kHorizontal) return _padding.left + spareLength * static_cast<float>(cell % 3) / 2;
  return _padding.top + spareLength * static_cast<float>(cell / 3) / 2;
}

void LayoutGroup::PlaceItem(RectTransform& item, UiAxis axis, float offset, float length) {
  const Vector2 upperLeft{0, 1};
  Vector2 size = item.GetSizeDelta();
  Vector2 position = item.GetAnchoredPosition();
  size[axis] = length;
  if (axis == kHorizontal) {
    position.x = offset + length * item.GetPivot().x;
  } else {
    // Anchored y grows upwards while offsets run down: offset 10, length 20 and pivot 0.5 give
    // -20.
    position.y = -offset - length * (1 - item.GetPivot().y);
  }
  item.SetAnchors(upperLeft, upperLeft);
  item.SetSizeDelta(size);
  item.SetAnchoredPosition(position);
}

}  // namespace engine
