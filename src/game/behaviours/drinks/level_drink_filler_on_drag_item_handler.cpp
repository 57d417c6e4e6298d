/*
 * Fills a cup with this item's colour when the two meet, unless liquid already shows in it.
 */
#include "game/behaviours/drinks/level_drink_filler_on_drag_item_handler.h"

namespace game {

REGISTER_COMPONENT(LevelDrinkFillerOnDragItemHandler, LevelDragActionItemHandlerCore, _color);

void LevelDrinkFillerOnDragItemHandler::OnTargetEnter(LevelDrinkableWithFillItemHandler& cup) {
  cup.FillIfEmpty(_color);
}

}  // namespace game
