/*
 * Declares plain records for PDUtils, which by default files each under its type's name, so
 * renaming a struct cuts it off from saves already written.
 */
#pragma once

#include "game/game.h"

namespace game {

// The state of doors, gates and lights.

ENGINE_ENUM(ElectricGateStateType, None, Open, Opening, Closed, Closing);

struct LevelDoorPD {
  bool isOpen = false;
  ENGINE_RECORD(LevelDoorPD, isOpen);
};

struct LevelDoorUnlockerPD {
  bool isUnlocked = false;
  ENGINE_RECORD(LevelDoorUnlockerPD, isUnlocked);
};

struct LevelElectricGatePD {
  // Covers movement too, so a save made while the gate moves can hold Opening or Closing.
  ElectricGateStateType state = {};
  ENGINE_RECORD(LevelElectricGatePD, state);
};

struct LevelLightPD {
  bool isOn = false;
  ENGINE_RECORD(LevelLightPD, isOn);
};

struct LevelColorChangingLightPD {
  bool isOn = false;
  Color color = {};
  int colorIndex = 0;
  ENGINE_RECORD(LevelColorChangingLightPD, isOn, color, colorIndex);
};

struct LevelStationaryRotatingItemPD {
  /// In degrees.
  float zRotation = 0;
  ENGINE_RECORD(LevelStationaryRotatingItemPD, zRotation);
};

}  // namespace game
