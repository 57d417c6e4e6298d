/*
 * Passes the item's own drag and drop overrides on to its hang handler, and refuses to hang while
 * other items lie on it.
 */
#include "game/behaviours/hanging/level_simple_hangable_item.h"

#include "game/behaviours/hanging/level_two_state_hang_handler.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleHangableItem, LevelItem, _hangHandler);

bool LevelSimpleHangableItem::TryDropInteraction(ILevelConsumer& consumer) {
  return !HasLevelItemsOnSelf() && _hangHandler->TryHangOnConsumer(consumer);
}

void LevelSimpleHangableItem::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  _hangHandler->OnBeginDrag(event);
}

void LevelSimpleHangableItem::OnEndDragInternal(const PointerEvent& event) {
  LevelItem::OnEndDragInternal(event);
  const auto looks = _hangHandler.As<LevelTwoStateHangHandler>();
  if (!looks || !looks->TrySetFoldedState()) return;
  // The drag is replayed so that the item comes to rest with its folded shape. The base versions
  // are named explicitly, because this class's override would call the handler's OnBeginDrag,
  // which can unfold the item again.
  LevelItem::OnBeginDragInternal(event);
  LevelItem::OnEndDragInternal(event);
  looks->OnEndDrag();
}

}  // namespace game
