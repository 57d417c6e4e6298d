#pragma once

#include "game/game.h"

namespace game {

/// Stored as its number.
ENGINE_ENUM(HiddenDoorPlushType, None, Red, Yellow, Purple, Blue);

}  // namespace game
