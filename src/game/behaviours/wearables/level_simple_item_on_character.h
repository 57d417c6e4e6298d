#pragma once

#include "game/behaviours/wearables/level_item_on_character_base.h"

namespace game {

/// An item that is used with the whole body, made from settings alone.
class LevelSimpleItemOnCharacter : public LevelItemOnCharacterBase {
  ENGINE_TYPE(LevelSimpleItemOnCharacter);

 protected:
  std::string GetCharacterBoneName() const override { return _boneName; }
  std::string GetCharacterAnimationName() const override { return _animationName; }
  bool UseItemInSpine() const override { return _useItemOnSpine; }

 private:
  // Settings
  std::string _animationName;
  std::string _boneName;
  bool _useItemOnSpine = true;
};

}  // namespace game
