/*
 * Registers the component with its colour, which is white until set.
 */
#include "game/behaviours/level_effect_color_handler.h"

namespace game {

REGISTER_COMPONENT(LevelEffectColorHandler, Component, _color);

}  // namespace game
