/*
 * Clears the current camera's `ShouldConsiderCShapes` when a drag begins here, and does nothing
 * without a camera.
 */
#include "game/core/interaction/stationary_interactable_item.h"

#include "game/core/camera/game_camera.h"

namespace game {

REGISTER_COMPONENT(StationaryInteractableItem, InteractableItem);

void StationaryInteractableItem::OnBeginDrag(const PointerEvent&) {
  if (GameCamera::Current) GameCamera::Current->ShouldConsiderCShapes = false;
}

}  // namespace game
