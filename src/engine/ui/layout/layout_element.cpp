/*
 * Hands a layout the stored width settings for the horizontal axis and the height settings for the
 * other, passing negative values through untouched.
 */
#include "engine/ui/layout/layout_element.h"

namespace engine {

REGISTER_COMPONENT(LayoutElement, UiComponent, _ignoreLayout, _minWidth, _minHeight, _preferredWidth, _preferredHeight,
                   _flexibleWidth, _flexibleHeight);

LayoutSize LayoutElement::GetLayoutSize(UiAxis axis) const {
  if (axis == kHorizontal) return {_minWidth, _preferredWidth, _flexibleWidth};
  return {_minHeight, _preferredHeight, _flexibleHeight};
}

}  // namespace engine
