/*
 * Turns a pointer click into calls while the button is active, enabled and interactable.
 */
#include "engine/ui/controls/button.h"

namespace engine {

REGISTER_COMPONENT(Button, Selectable, _onClick);

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  _onClick();
  OnClick();
}

}  // namespace engine
