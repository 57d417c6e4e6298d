/*
 * Narrows what the drop areas accept to items that have a certain component. Each check asks its
 * base class first, so the rules on characters, subscribers and, for the single places, room still
 * hold.
 */
#include "game/level/areas/drop/level_kitchen_drop_areas.h"

#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"
#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelFoodOnlyDropArea, LevelDropArea);
REGISTER_COMPONENT(LevelSingleItemFoodOnlyDropArea, LevelSingleItemDropArea);
REGISTER_COMPONENT(LevelDrinkableWithFillOnlyDropArea, LevelSingleItemDropArea);

bool LevelFoodOnlyDropArea::CanConsumeItem(LevelItem& item) {
  return LevelDropArea::CanConsumeItem(item) && item.HasComponent<LevelEatableItemHandler>();
}

bool LevelSingleItemFoodOnlyDropArea::CanConsumeItem(LevelItem& item) {
  // The base class already refuses when something lies here, so a second piece of food is turned
  // away.
  return LevelSingleItemDropArea::CanConsumeItem(item) && item.HasComponent<LevelEatableItemHandler>();
}

bool LevelDrinkableWithFillOnlyDropArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleItemDropArea::CanConsumeItem(item) && item.HasComponent<LevelDrinkableWithFillItemHandler>();
}

}  // namespace game
