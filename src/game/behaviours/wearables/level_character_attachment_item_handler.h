#pragma once

#include "game/game.h"

namespace engine {
class BoneFollower;
}

namespace game {

class LevelCharacter;
class LevelItem;

/// Fastens its item to the character that it is dropped on, with its origin at the character's feet.
class LevelCharacterAttachmentItemHandler : public Component {
  ENGINE_TYPE(LevelCharacterAttachmentItemHandler);

 public:
  void PutOnCharacter(LevelCharacter& character, bool snap);

 private:
  void OnCreate() override;
  void TryDropInteractionWithCharacter(LevelCharacter& character, bool& didInteract);

  Ref<LevelItem> _levelItem;
  Ref<BoneFollower> _follower;
};

}  // namespace game
