/*
 * Declares the lobby slot that stands for one avatar. A tap sends its id out through a static
 * event, so one listener serves all the slots, and reaching or leaving the middle switches between
 * waving and idling. Init has to come first, since the id is 0 until then.
 */
#pragma once

#include "game/avatars/maker/lobby/avatar_maker_lobby_slot.h"

namespace game {

class AvatarMakerLobbyFilledSlotAnimationsHandler;
class AvatarSpineSkinsManager;

/// One of the player's avatars. It waves when it arrives in the middle.
class AvatarMakerLobbyFilledSlot : public AvatarMakerLobbySlot {
  ENGINE_TYPE(AvatarMakerLobbyFilledSlot);

 public:
  static inline StaticEvent<int> OnFilledSlotClickAction;

  void Init(int characterID);
  int GetCharacterID() const { return _characterID; }

 private:
  void OnChosen() override { OnFilledSlotClickAction(_characterID); }
  void OnCenteredChanged(bool isCentered) override { isCentered ? AnimateHandWaving() : SetIdle(); }

  void SetIdle();
  void AnimateHandWaving();

  // Settings
  Ref<AvatarMakerLobbyFilledSlotAnimationsHandler> _animationsHandler;
  Ref<AvatarSpineSkinsManager> _skinsManager;

  int _characterID = 0;
};

}  // namespace game
