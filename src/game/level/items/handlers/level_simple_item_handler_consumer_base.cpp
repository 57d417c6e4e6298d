/*
 * Lists the item as a consumer while this component is active, and answers questions about entity,
 * shape and sorting from the item itself.
 */
#include "game/level/items/handlers/level_simple_item_handler_consumer_base.h"

#include "game/level/items/level_item.h"
#include "game/level/queries/level_consumers.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleItemHandlerConsumerBase, Component);

void LevelSimpleItemHandlerConsumerBase::OnActivate() { LevelConsumers::List.push_back(this); }

// Mirrors the activation, so that the shared list holds no inactive consumer of this kind.
void LevelSimpleItemHandlerConsumerBase::OnDeactivate() { RemoveFirst(*LevelConsumers::List, this); }

LevelItem& LevelSimpleItemHandlerConsumerBase::GetLevelItem() const {
  // Looked up on first use and then kept, so callers need not wait for a creation step. The object
  // must carry an item.
  if (!_levelItem) _levelItem = GetComponent<LevelItem>();
  return *_levelItem;
}

Ref<ILevelEntity> LevelSimpleItemHandlerConsumerBase::GetEntity() const { return GetLevelItem(); }

const Shared<GameShape>& LevelSimpleItemHandlerConsumerBase::GetGameShape() const {
  return GetLevelItem().GetMyGameShape();
}

Ref<SortingElement> LevelSimpleItemHandlerConsumerBase::GetSortingElement() const {
  return GetLevelItem().GetSortingElement();
}

}  // namespace game
