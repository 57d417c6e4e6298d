/*
 * Finds the object's rectangle on first use, adding one if needed, and keeps the reference for
 * later calls.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/layout/layout.h"

namespace engine {

REGISTER_COMPONENT(UiComponent, Component);

RectTransform& UiComponent::GetRectTransform() const {
  if (!_rectTransform) _rectTransform = GetObject().GetOrAddComponent<RectTransform>();
  return *_rectTransform;
}

void UiComponent::OnAuthored(const Origin&) { GetRectTransform(); }

void UiComponent::InvalidateLayout() const { Layout::Invalidate(GetObject()); }

}  // namespace engine
