/*
 * Enters a stationary consumer in `LevelConsumers::List` while it is active, adding and removing
 * it after the base class has done its own part.
 */
#include "game/level/items/level_simple_stationary_consumer_base.h"

#include "game/level/queries/level_consumers.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleStationaryConsumerBase, LevelStationaryItem);

void LevelSimpleStationaryConsumerBase::OnActivate() {
  LevelStationaryItem::OnActivate();
  LevelConsumers::List.push_back(this);
}

void LevelSimpleStationaryConsumerBase::OnDeactivate() {
  LevelStationaryItem::OnDeactivate();
  RemoveFirst(*LevelConsumers::List, this);
}

}  // namespace game
