/*
 * Shows one saved avatar in a lobby slot: Init loads its skins, scales it and starts the idle
 * loop, and a wave hands back to that loop when it ends.
 */
#include "game/avatars/maker/lobby/avatar_maker_lobby_filled_slot.h"

#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_filled_slot_animations_handler.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerLobbyFilledSlot, AvatarMakerLobbySlot, _animationsHandler, _skinsManager);

void AvatarMakerLobbyFilledSlot::Init(int characterID) {
  _characterID = characterID;
  _skinsManager->Init(characterID);
  SceneObject& avatar = _skinsManager->GetObject();
  // Multiplies the scale the slot came with, so Init may run only once per slot: Medium takes 1 to
  // 0.7, and a second time to 0.49.
  avatar.SetLocalScale(avatar.GetLocalScale() * GetScaleFactor(_skinsManager->GetSizeType()));
  SetIdle();
}

void AvatarMakerLobbyFilledSlot::SetIdle() { _animationsHandler->LoopAnimation("Idle_Stand_1"); }

void AvatarMakerLobbyFilledSlot::AnimateHandWaving() {
  const AnimationsSetParams wave{"CA/Emojis/Wave_Gesture", {this, &AvatarMakerLobbyFilledSlot::SetIdle}};
  _animationsHandler->PlayAnimations({wave});
}

}  // namespace game
