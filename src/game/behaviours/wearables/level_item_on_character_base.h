#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class BoneFollower;
}

namespace game {

/// An item that a character uses with its whole body, until it is dragged away. A character uses one at a time.
class LevelItemOnCharacterBase : public LevelItem {
  ENGINE_TYPE(LevelItemOnCharacterBase);

 public:
  bool RequireStanding() const { return _requireStanding; }

  bool TryDropInteractionWithCharacter(LevelCharacter& character) override;
  void SnapItemToCharacter(LevelCharacter& character, ItemOnCharacterType type) override;
  void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) override;

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnPointerClickInternal(const PointerEvent& event) override;

  virtual std::string GetCharacterBoneName() const = 0;
  virtual std::string GetCharacterAnimationName() const = 0;
  /// The character's animation draws the item, so its own picture is hidden meanwhile.
  virtual bool UseItemInSpine() const { return true; }

  Ref<LevelCharacter> _currentCharacter;

 private:
  void AttachToBone(LevelCharacter& character);
  void LeaveCharacter(LevelCharacter& character);

  // Settings
  bool _requireStanding = false;
  /// Without a loop, the item falls when the animation ends.
  bool _loop = true;

  Ref<BoneFollower> _currentBoneFollower;
};

}  // namespace game
