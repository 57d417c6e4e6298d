/*
 * Has the listed cups try their action when the stream is switched on, but not before the level is
 * set up.
 */
#include "game/behaviours/drinks/level_drink_dispenser_liquid.h"

#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelDrinkDispenserLiquid, LevelConsumerAreaBase, _color);

void LevelDrinkDispenserLiquid::OnActivate() {
  LevelConsumerAreaBase::OnActivate();
  if (LevelManager::IsManagerPostInit()) TryFillAvailableHandlers();
}

void LevelDrinkDispenserLiquid::TryFillAvailableHandlers() {
  // Goes through a copy, so the list may change while the cups act.
  for (const auto& cup : std::vector(*LevelDrinkableWithFillItemHandler::List)) {
    if (cup) cup->TryActionOnce();
  }
}

}  // namespace game
