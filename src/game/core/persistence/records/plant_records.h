#pragma once

#include "game/game.h"

namespace game {

// How far plants have grown.

struct LevelPlantBasePD {
  int plantIndex = 0;
  ENGINE_RECORD(LevelPlantBasePD, plantIndex);
};

struct LevelPlantItemPD {
  int plantIndex = 0;
  ENGINE_RECORD(LevelPlantItemPD, plantIndex);
};

/// The local date on which a plant was last watered.
struct LevelStationaryPlantPD {
  int year = 0;
  int month = 0;
  int day = 0;
  ENGINE_RECORD(LevelStationaryPlantPD, year, month, day);
};

}  // namespace game
