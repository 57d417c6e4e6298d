#pragma once

#include "game/game.h"

namespace game {

class LevelEatableItemHandler;

/// A consumer other than a character that can be fed.
class ILevelEater {
 public:
  virtual ~ILevelEater() = default;

  /// True when it has begun to eat.
  virtual bool TryEat(LevelEatableItemHandler& food) = 0;
  virtual SceneObject& GetMouthTransform() const = 0;
};

}  // namespace game
