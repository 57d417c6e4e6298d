/*
 * Registers the curtain as a component, with no settings beyond those of `LevelSpineDoor`.
 */
#include "game/behaviours/doors/level_spine_curtain.h"

namespace game {

REGISTER_COMPONENT(LevelSpineCurtain, LevelSpineDoor);

}  // namespace game
