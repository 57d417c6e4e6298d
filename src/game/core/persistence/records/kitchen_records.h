/*
 * Declares plain records that look alike but stay separate types, because the default key is the
 * type's name and a second record under one key would replace the first.
 */
#pragma once

#include "game/game.h"

namespace game {

// The state of food, drinks and what prepares them.

struct LevelFryAreaPD {
  bool isOn = false;
  ENGINE_RECORD(LevelFryAreaPD, isOn);
};

struct LevelCookableItemHandlerPD {
  bool isFried = false;
  ENGINE_RECORD(LevelCookableItemHandlerPD, isFried);
};

struct LevelDrinkDispenserPD {
  bool isOpen = false;
  ENGINE_RECORD(LevelDrinkDispenserPD, isOpen);
};

struct LevelDrinkDispenserListenerPD {
  bool isOn = false;
  ENGINE_RECORD(LevelDrinkDispenserListenerPD, isOn);
};

struct LevelDrinkableWithFillItemHandlerPD {
  bool isFull = false;
  // Written even when isFull is false.
  Color color = {};
  ENGINE_RECORD(LevelDrinkableWithFillItemHandlerPD, isFull, color);
};

}  // namespace game
