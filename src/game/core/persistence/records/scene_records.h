#pragma once

#include "game/game.h"

namespace game {

// The state of a scene's camera, sounds and lights.

struct GameCameraPD {
  float xPosition = 0;
  ENGINE_RECORD(GameCameraPD, xPosition);
};

struct GameSoundPlayerPD {
  bool isPlayingLoop = false;
  std::string clipName = {};
  float volume = 0;
  ENGINE_RECORD(GameSoundPlayerPD, isPlayingLoop, clipName, volume);
};

struct LightSourcePD {
  bool isEnabled = false;
  ENGINE_RECORD(LightSourcePD, isEnabled);
};

}  // namespace game
