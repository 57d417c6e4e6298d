#pragma once

#include "game/game.h"

namespace game {

class LevelCharacter;
class LevelDropArea;
class LevelItem;

/// Keeps the item on its object off some areas or out of hands. An override may only clear the flag.
class LevelItemDropConditionBase : public Component {
  ENGINE_TYPE(LevelItemDropConditionBase);

 protected:
  void OnCreate() override;
  virtual void CanPutInCharacterHand(LevelCharacter&, bool& /*canPutInHand*/) {}
  virtual void CanDropOn(LevelDropArea&, bool& /*canDrop*/) {}

  Ref<LevelItem> _levelItem;
};

/// For what is too big to hold.
class LevelItemPreventPutInCharacterHand : public LevelItemDropConditionBase {
  ENGINE_TYPE(LevelItemPreventPutInCharacterHand);

 private:
  void CanPutInCharacterHand(LevelCharacter&, bool& canPutInHand) override { canPutInHand = false; }
};

}  // namespace game
