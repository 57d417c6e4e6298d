/*
 * Enters an area among the level's consumers while it is enabled, and gives subclasses the two
 * basic tests: whether an item is welcome and whether it touches.
 */
#include "game/level/areas/level_consumer_area_base.h"

#include "game/core/sorting/sorting_element.h"
#include "game/level/items/level_item.h"
#include "game/level/queries/level_consumers.h"

namespace game {

REGISTER_COMPONENT(LevelConsumerAreaBase, LevelAreaBase, _sortPriority);

void LevelConsumerAreaBase::OnCreate() {
  LevelAreaBase::OnCreate();
  _sortingElement = GetObject().GetOrAddComponent<SortingElement>();
}

// An override has to call this, or released items won't find the area among the consumers.
void LevelConsumerAreaBase::OnActivate() { LevelConsumers::List.push_back(this); }

void LevelConsumerAreaBase::OnDeactivate() { RemoveFirst(LevelConsumers::List, this); }

bool LevelConsumerAreaBase::CanConsumeItem(LevelItem& item) {
  // Without subscribers everything is accepted.
  bool canConsume = true;
  CanConsumeItemAction(item, canConsume);
  return canConsume;
}

bool LevelConsumerAreaBase::IsTouchedBy(LevelItem& item) const {
  // Comparing the x ranges first spares most distant items the costlier test of the outlines.
  return GetWorldXBounds().Intersects(item.GetWorldXBounds()) && !GetObject().IsChildOf(item.GetObject()) &&
         GetWorldShape().IsTouching(item.GetMyCShape()->cShapeModel);
}

}  // namespace game
