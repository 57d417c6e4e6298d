/*
 * Runs the bound calls on a click, unless the pointer is dragging.
 */
#include "game/core/interaction/tap_calls.h"

namespace game {

REGISTER_COMPONENT(TapCalls, Component, _onTap);

void TapCalls::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) _onTap();
}

}  // namespace game
