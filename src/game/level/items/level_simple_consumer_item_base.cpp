/*
 * Keeps `LevelConsumers::List` in step with activation: the item is added after the base class
 * activates and removed after it deactivates.
 */
#include "game/level/items/level_simple_consumer_item_base.h"

#include "game/level/queries/level_consumers.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleConsumerItemBase, LevelItem);

void LevelSimpleConsumerItemBase::OnActivate() {
  LevelItem::OnActivate();
  LevelConsumers::List.push_back(this);
}

void LevelSimpleConsumerItemBase::OnDeactivate() {
  LevelItem::OnDeactivate();
  RemoveFirst(*LevelConsumers::List, this);
}

}  // namespace game
