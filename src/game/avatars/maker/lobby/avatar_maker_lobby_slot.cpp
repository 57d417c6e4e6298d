/*
 * Lets a slot of the row rise or sink with the scroll's focus events, and turns a tap into either
 * a scroll or a choice. Every slot hears the same static events and works out for itself whether
 * it is the centred one. Subclasses only decide what being chosen means.
 */
#include "game/avatars/maker/lobby/avatar_maker_lobby_slot.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/snap_scroll.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_manager.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_platform.h"
#include "game/core/hints/ftue_ui_button.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerLobbySlot, Component, _animationParent);
REGISTER_COMPONENT(AvatarMakerLobbyEmptySlot, AvatarMakerLobbySlot);

namespace {
/// The platform's rise, in the canvas's units.
constexpr float kRise = 35;
}  // namespace

void AvatarMakerLobbySlot::OnCreate() {
  _lowerYLocalPosition = _animationParent->GetLocalPosition().y;
  GetComponent<Button>()->OnClick.Add(this, &AvatarMakerLobbySlot::OnClick);
  // The event names one focus point, so the slot that owns it rises and any other slot sinks.
  SnapScroll::OnFocusAction.Add(this, [this](Ref<FocusPoint> point) { SetCentered(point == &GetFocusPoint()); });
  SnapScroll::OnFocusLostAction.Add(this, [this] { SetCentered(false); });
}

FocusPoint& AvatarMakerLobbySlot::GetFocusPoint() const { return *GetComponent<FocusPoint>(); }

void AvatarMakerLobbySlot::OnClick() {
  if (!IsInteractable) return;
  _isCentered ? OnChosen() : AvatarMakerLobbyManager::Instance->MoveToScrollPoint(GetFocusPoint());
}

void AvatarMakerLobbySlot::SetCentered(bool isCentered) {
  // A focus loss reaches every slot; those already down stop here, so their animation isn't
  // restarted and OnCenteredChanged reports real changes only.
  if (std::exchange(_isCentered, isCentered) == isCentered) return;
  Tween::CancelAll(_animationParent);
  Tween::MoveLocalY(_animationParent, _lowerYLocalPosition + (isCentered ? kRise : 0),
                    AvatarMakerLobbyPlatform::ANIMATION_TIME);
  OnCenteredChanged(isCentered);
}

void AvatarMakerLobbyEmptySlot::OnChosen() {
  FTUEUIButton::SetPressedIfExists(GetObject());
  OnEmptySlotClickAction();
}

}  // namespace game
