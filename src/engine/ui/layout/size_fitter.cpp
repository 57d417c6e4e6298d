/*
 * Sets its object's own size along one axis to the measured minimum or preferred size, or leaves
 * that axis alone.
 */
#include "engine/ui/layout/size_fitter.h"

namespace engine {

REGISTER_COMPONENT(SizeFitter, UiComponent, _width, _height);

void SizeFitter::Arrange(UiAxis axis) {
  const Fit fit = axis == kHorizontal ? _width : _height;
  if (fit == Fit::None) return;
  const LayoutSize size = Layout::Measure(GetObject(), axis);
  GetRectTransform().SetSize(axis, fit == Fit::Min ? size.min : size.preferred);
}

}  // namespace engine
