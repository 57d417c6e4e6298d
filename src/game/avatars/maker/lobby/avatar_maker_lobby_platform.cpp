/*
 * Moves the podium up and down as the scroll reports that a slot has gained or lost focus. The
 * height it had at creation is the base for both moves and for the reset, so interrupted
 * animations never add up.
 */
#include "game/avatars/maker/lobby/avatar_maker_lobby_platform.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/snap_scroll.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerLobbyPlatform, Component);

void AvatarMakerLobbyPlatform::OnCreate() {
  _lowerYPosition = GetObject().GetPosition().y;
  SnapScroll::OnFocusAction.Add(this, [this] { Animate(true); });
  SnapScroll::OnFocusLostAction.Add(this, [this] { Animate(false); });
}

void AvatarMakerLobbyPlatform::Animate(bool isUp) {
  Tween::CancelAll(this);
  Tween::MoveY(this, _lowerYPosition + (isUp ? ANIMATION_HEIGHT : 0), ANIMATION_TIME);
}

void AvatarMakerLobbyPlatform::ResetPosition() {
  Tween::CancelAll(this);
  GetObject().SetY(_lowerYPosition);
}

}  // namespace game
