/*
 * A press starts a routine that turns off the camera's dragging and raycaster and waits until the
 * primary pointer is up. The release and the deactivation of the element both end in the same
 * restoring step. A flag on each element records whether it has something to restore.
 */
#include "game/core/interaction/game_ui_element.h"

#include "engine/input/input.h"
#include "game/core/camera/game_camera.h"

namespace game {

REGISTER_COMPONENT(GameUIElement, Component);

void GameUIElement::EnableNonUIGameInteraction(bool isEnabled) {
  if (!GameCamera::Current) return;
  GameCamera::Current->isDraggable = isEnabled;
  GameCamera::Current->SetRaycasterEnabled(isEnabled);
}

void GameUIElement::OnPointerDown(const PointerEvent&) {
  FrameCount = Time::GetFrame();
  RestartRoutine(_listening, ListenOnlyToUI());
}

Routine GameUIElement::ListenOnlyToUI() {
  _didDisableNonUIGameInteraction = true;
  EnableNonUIGameInteraction(false);
  co_await Until([] { return !Input::PrimaryIsHeld(); });
  RestoreInteraction();
}

void GameUIElement::OnDeactivate() { RestoreInteraction(); }

void GameUIElement::RestoreInteraction() {
  // Clearing the flag in the same step makes a second call harmless. An element that disabled
  // nothing leaves the camera alone, which matters when it is deactivated while another one is
  // held.
  if (std::exchange(_didDisableNonUIGameInteraction, false)) EnableNonUIGameInteraction(true);
}

}  // namespace game
