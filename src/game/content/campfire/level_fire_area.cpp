/*
 * Registers the plain fire area, which has no settings of its own.
 */
#include "game/content/campfire/level_fire_area.h"

namespace game {

REGISTER_COMPONENT(LevelFireArea, LevelConsumerAreaBase);

}  // namespace game
