/*
 * Turns the padded local rectangle into an upright clip box in world space.
 */
#include "engine/ui/rect_mask.h"

namespace engine {

REGISTER_COMPONENT(RectMask, UiComponent, _padding);

Rect RectMask::GetWorldClip() const {
  const Rect rect = _padding.Shrink(GetRectTransform().GetRect());
  // Padding larger than the rectangle gives an empty clip, not a negative size.
  const Bounds local = Bounds::FromSize(rect.GetCenter(), Max(rect.GetSize(), {0, 0}));
  const Bounds world = local.Transformed(GetObject().GetWorldMatrix());
  return Rect::FromMinMax(world.GetMin(), world.GetMax());
}

}  // namespace engine
