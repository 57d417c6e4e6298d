#pragma once

#include "game/animations/level_ca_handler_base.h"
#include "game/level/characters/character_hand_type.h"

namespace game {

class LevelCharacter;

/// A handler on an item, offered to the character who holds it.
class LevelCAItemHandlerBase : public LevelCAHandlerBase {
  ENGINE_TYPE(LevelCAItemHandlerBase);

 public:
  bool IsValidForTarget(ICATarget& target) const override;
  /// The item's own sprite, if it is small enough for the button.
  Shared<Sprite> TryOverrideMainThumb() const override;
  /// The hand in which that entry's animation expects the item. `None` when either will do.
  virtual CharacterHandType GetHandForEntry(int /*configIndex*/) const { return CharacterHandType::None; }

 protected:
  void OnCreate() override;

  LevelItem& GetLevelItem() const;
  /// Null for an animal.
  static Ref<LevelCharacter> AsCharacter(ICATarget& target);

  /// What that hand held falls.
  void EnsureHand(LevelCharacter& character, CharacterHandType hand);
  /// Moves the item so that this point of its sprite, each coordinate from 0 to 1, lies in the hand.
  void SetItemPivot(Vector2 pivot, bool snap);
  /// Only when both hands hold something.
  static bool TrySwitchHands(LevelCharacter& character, bool snap);
  void ReleaseOtherItems(LevelCharacter& character);
  /// The item falls to the character's feet, and the animation goes on.
  void DropFromHand(LevelCharacter& character);

 private:
  bool SnapItemToCharacter(LevelCharacter& character, ItemOnCharacterType type, LevelItem& item);
};

}  // namespace game
