/*
 * Adds hanging to an item through its events, without a subclass. A drop is offered to the hang
 * handler, the start of a drag is passed on to it, and the end of a drag folds an item with two
 * looks that was left loose.
 */
#include "game/behaviours/hanging/level_hangable_item_handler.h"

#include "game/behaviours/hanging/level_two_state_hang_handler.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelHangableItemHandler, Component, _hangHandler);

void LevelHangableItemHandler::OnCreate() {
  _levelItem = GetComponent<LevelItem>();
  _levelItem->TryDropInteractionAction.Add(this, &LevelHangableItemHandler::TryHang);
  _levelItem->OnBeginDragAction.Add(
      this, [this](DragDropItemBase&, const PointerEvent& event) { _hangHandler->OnBeginDrag(event); });
  _levelItem->OnEndDragAction.Add(this, [this](DragDropItemBase&, const PointerEvent&) { FoldIfLoose(); });
}

void LevelHangableItemHandler::TryHang(ILevelConsumer& consumer, bool& didInteract) {
  // The flag is shared with the other listeners: once one has used the drop, it is left alone, and
  // its true is not overwritten.
  if (!didInteract && !_levelItem->HasLevelItemsOnSelf()) didInteract = _hangHandler->TryHangOnConsumer(consumer);
}

void LevelHangableItemHandler::FoldIfLoose() {
  const auto looks = _hangHandler.As<LevelTwoStateHangHandler>();
  // The cast gives null for a handler with a single look, which needs no second drop.
  if (looks && looks->TrySetFoldedState()) _levelItem->PerformBasicDrop(true);
}

}  // namespace game
