#pragma once

#include "game/behaviours/doors/level_spine_door.h"

namespace game {

/// A curtain that is drawn open and shut with a tap, exactly as a skeletal door swings.
class LevelSpineCurtain : public LevelSpineDoor {
  ENGINE_TYPE(LevelSpineCurtain);
};

}  // namespace game
