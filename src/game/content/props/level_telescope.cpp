/*
 * Registers two component types whose behaviour is written inline in the header.
 */
#include "game/content/props/level_telescope.h"

namespace game {

REGISTER_COMPONENT(LevelTelescope, LevelItemOnCharacterBase);
REGISTER_COMPONENT(LevelTripodTelescopeArea, LevelSingleItemDropArea);

}  // namespace game
