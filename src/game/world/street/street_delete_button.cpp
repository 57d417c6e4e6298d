/*
 * Shows and hides the delete button with the street's movement and passes its taps to
 * StreetManager. A drag hides it; a house that becomes eligible for deletion brings it back.
 */
#include "game/world/street/street_delete_button.h"

#include "engine/tween/tween.h"
#include "game/world/street/street_camera.h"
#include "game/world/street/street_house.h"
#include "game/world/street/street_manager.h"

namespace game {

REGISTER_COMPONENT(StreetDeleteButton, ButtonBase, _isInteractable);

namespace {
constexpr float kPopSeconds = 0.15f;
}

void StreetDeleteButton::OnStart() {
  if (const Ref<StreetCamera> camera = StreetCamera::GetCurrent())
    camera->OnBeginDragAction.Add(this, &StreetDeleteButton::Hide);
  StreetHouse::OnHouseEligibleForDeletionAction.Add(this, &StreetDeleteButton::Show);
}

void StreetDeleteButton::OnClick() {
  if (_isInteractable && StreetManager::Instance) StreetManager::Instance->DeleteButtonPress();
}

void StreetDeleteButton::Hide() {
  // Cleared before the tween starts, so a tap on the shrinking button does nothing.
  _isInteractable = false;
  Tween::CancelAll(this);
  Tween::Scale(this, 0, kPopSeconds).With(Ease::InBack);
}

void StreetDeleteButton::Show() {
  Tween::CancelAll(this);
  // Taps count only once the button has its full size.
  Tween::Scale(this, 1, kPopSeconds).With(Ease::OutBack).OnComplete(this, [this] { _isInteractable = true; });
}

}  // namespace game
