#pragma once

#include "game/game.h"

namespace game {

// The state of things that open, close and hold others.

struct LevelBagItemPD {
  bool isOpen = false;
  ENGINE_RECORD(LevelBagItemPD, isOpen);
};

struct LevelBoxItemPD {
  bool isOpen = false;
  ENGINE_RECORD(LevelBoxItemPD, isOpen);
};

struct LevelBoxPD {
  bool isOpen = false;
  ENGINE_RECORD(LevelBoxPD, isOpen);
};

struct LevelSimpleContainerPD {
  bool isContentActive = false;
  ENGINE_RECORD(LevelSimpleContainerPD, isContentActive);
};

struct LevelSimpleTransparentContainerPD {
  bool isDropAreaEnabled = false;
  ENGINE_RECORD(LevelSimpleTransparentContainerPD, isDropAreaEnabled);
};

}  // namespace game
