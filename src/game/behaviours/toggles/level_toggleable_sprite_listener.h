#pragma once

#include "game/game.h"

namespace game {

class LevelToggleableSprite;

/// The base of what reacts to a `LevelToggleableSprite`. A subclass connects `OnClick` to the events that it wants.
class LevelToggleableSpriteListener : public Component {
  ENGINE_TYPE(LevelToggleableSpriteListener);

 protected:
  virtual void OnClick(int index);
  /// For index 1, for index 0, and for any other.
  virtual void OnFirstIndexClickImplement() {}
  virtual void OnLastIndexClickImplement() {}
  virtual void OnClickImplement() {}

  // Settings
  Ref<LevelToggleableSprite> _toggleableSprite;
};

}  // namespace game
