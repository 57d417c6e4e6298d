#pragma once

#include "game/animations/level_ca_handler_base.h"

namespace game {

/// The gestures that every character can make, whatever it holds and wherever it is.
class LevelCACharacterHandler : public LevelCAHandlerBase {
  ENGINE_TYPE(LevelCACharacterHandler);

 public:
  LevelCACharacterHandler();

  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return "Emojis"; }
  bool IsValidForTarget(ICATarget&) const override { return true; }

 private:
  LevelCAConfigs _animations;
};

}  // namespace game
