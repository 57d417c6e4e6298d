#pragma once

#include "game/game.h"

namespace game {

/// Gives an item a sound of its own in place of the usual one. The subclass says for which occasion.
class LevelSoundItemHandlerBase : public Component {
  ENGINE_TYPE(LevelSoundItemHandlerBase);

 public:
  virtual void PlaySound();

 protected:
  // Settings
  /// Empty for silence.
  std::string _soundName;
};

class LevelPointerDownSoundItemHandler : public LevelSoundItemHandlerBase {
  ENGINE_TYPE(LevelPointerDownSoundItemHandler);
};

class LevelClickSoundItemHandler : public LevelSoundItemHandlerBase {
  ENGINE_TYPE(LevelClickSoundItemHandler);
};

class LevelPickUpSoundItemHandler : public LevelSoundItemHandlerBase {
  ENGINE_TYPE(LevelPickUpSoundItemHandler);
};

}  // namespace game
