/*
 * Connects an item's drag events to a drag action handler, and passes the handler's enters and
 * exits on to virtual methods. OnCreate finds both parts and subscribes. After that each position
 * sync runs a query with PerformDragCondition as its condition, so a subclass can narrow what
 * counts as a touch.
 */
#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"

#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelDragActionItemHandlerCore, Component, _dragActionHandler);

void LevelDragActionItemHandlerCore::OnCreate() {
  if (!_dragActionHandler) _dragActionHandler = GetComponentInChildren<LevelDragActionHandler>(Include::Inactive);
  _dragActionHandler->OnTargetEnterAction.Add(this, &LevelDragActionItemHandlerCore::Enter);
  _dragActionHandler->OnTargetExitAction.Add(this, &LevelDragActionItemHandlerCore::Exit);

  _levelItem = GetComponentInParent<LevelItem>();
  _levelItem->OnBeginDragAction.Add(this, &LevelDragActionItemHandlerCore::OnBeginDrag);
  _levelItem->OnEndDragAction.Add(this, &LevelDragActionItemHandlerCore::OnEndDrag);
  _levelItem->OnSyncPositionAction.Add(this, &LevelDragActionItemHandlerCore::OnSyncPosition);

  _dragActionHandler->Init(*_levelItem,
                           [this](ILevelConsumer& each) { return IsOfTargetType(each) && FilterTarget(each); });
}

void LevelDragActionItemHandlerCore::OnSyncPosition() {
  // Targets that are already entered stay so while this is disabled. OnEndDrag has no such test,
  // so it still exits them.
  if (!IsActiveAndEnabled()) return;
  _dragActionHandler->RunDragItemLevelQuery([this](ILevelConsumer& each) { return PerformDragCondition(each); });
}

void LevelDragActionItemHandlerCore::TryActionOnce() {
  if (!IsActiveAndEnabled()) return;
  _dragActionHandler->RunOnce([this](ILevelConsumer& each) { return PerformDragCondition(each); });
}

// Tests the touch alone. The override in the template checks the type and IsValidTarget first,
// then calls this.
bool LevelDragActionItemHandlerCore::PerformDragCondition(ILevelConsumer& consumer) {
  return _dragActionHandler->CanPerformDragInteraction(consumer, IsStrictInteractionTest());
}

}  // namespace game
