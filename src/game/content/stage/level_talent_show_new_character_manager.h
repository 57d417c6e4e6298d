#pragma once

#include "game/level/population/level_new_character_manager.h"

namespace game {

class LevelSpineDoor;

/// A new avatar comes on through the stage door, which is shut as it arrives and swings open a moment later.
class LevelTalentShowNewCharacterManager : public LevelNewCharacterManager {
  ENGINE_TYPE(LevelTalentShowNewCharacterManager);

 protected:
  void OnCharacterSpawnPrePostInit() override;

 private:
  // Settings
  Ref<LevelSpineDoor> _spineDoor;
};

}  // namespace game
