/*
 * Subscribes to the item's two questions, about drop areas and about hands, and passes each to a
 * virtual method that may veto it by reference.
 */
#include "game/level/items/handlers/level_item_drop_condition_base.h"

#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelItemDropConditionBase, Component);
REGISTER_COMPONENT(LevelItemPreventPutInCharacterHand, LevelItemDropConditionBase);

void LevelItemDropConditionBase::OnCreate() {
  _levelItem = GetComponent<LevelItem>();
  _levelItem->CanBeDroppedOnAction.Add(this, &LevelItemDropConditionBase::CanDropOn);
  _levelItem->CanPutInCharacterHandAction.Add(this, &LevelItemDropConditionBase::CanPutInCharacterHand);
}

}  // namespace game
