/*
 * Registers the jug's drink, with its empty liquid height as a setting.
 */
#include "game/behaviours/drinks/jug/level_jug_drinkable.h"

namespace game {

REGISTER_COMPONENT(LevelJugDrinkable, LevelDrinkableWithFillItemHandler, _emptyLiquidYPosition);

}  // namespace game
