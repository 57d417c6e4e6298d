/*
 * Ties drinking to the foldable's state, read afresh at each call so that no copy can go stale.
 */
#include "game/content/foldables/level_drinkable_thermos_item_handler.h"

#include "game/content/foldables/level_foldable_item.h"

namespace game {

REGISTER_COMPONENT(LevelDrinkableThermosItemHandler, LevelDrinkableItemHandler, _thermos);

bool LevelDrinkableThermosItemHandler::CanBeDrinked() const { return !_thermos->IsFolded(); }

}  // namespace game
