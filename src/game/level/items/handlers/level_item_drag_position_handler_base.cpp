/*
 * Hooks the subclass's position override into the item's drag event on creation, so the item must
 * be on the same object.
 */
#include "game/level/items/handlers/level_item_drag_position_handler_base.h"

#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelItemDragPositionHandlerBase, Component);

void LevelItemDragPositionHandlerBase::OnCreate() {
  _levelItem = GetComponent<LevelItem>();
  _levelItem->OverrideDragPositionAciton.Add(this, &LevelItemDragPositionHandlerBase::OverrideDragPosition);
}

}  // namespace game
