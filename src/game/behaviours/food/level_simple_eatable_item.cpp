/*
 * Makes the item edible at creation, and keeps an eating handler that the object already has.
 */
#include "game/behaviours/food/level_simple_eatable_item.h"

#include "game/behaviours/food/level_eatable_item_handler.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleEatableItem, LevelItem);

void LevelSimpleEatableItem::OnCreate() {
  LevelItem::OnCreate();
  GetObject().GetOrAddComponent<LevelEatableItemHandler>();
}

}  // namespace game
