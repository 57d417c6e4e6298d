/*
 * An item that acts through a single point instead of a whole shape. It gathers candidates when
 * the drag starts, queries after each position sync and finishes when the drag ends, while the
 * point handler reports enters and exits back to it.
 */
#include "game/behaviours/drag_actions/level_simple_drag_action_point_item_base.h"

#include "game/behaviours/drag_actions/level_drag_action_point_handler.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleDragActionPointItemCore, LevelItem, _dragActionHandler);

void LevelSimpleDragActionPointItemCore::OnCreate() {
  LevelItem::OnCreate();
  if (!_dragActionHandler) _dragActionHandler = GetComponentInChildren<LevelDragActionPointHandler>(Include::Inactive);
  _dragActionHandler->Init(*this);
  _dragActionHandler->OnTargetEnterAction.Add(this, &LevelSimpleDragActionPointItemCore::Enter);
  _dragActionHandler->OnTargetExitAction.Add(this, &LevelSimpleDragActionPointItemCore::Exit);
}

void LevelSimpleDragActionPointItemCore::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  // Only the type is tested here, once for each drag; whether the point is on the consumer is
  // asked later, in TryDragInteraction.
  _dragActionHandler->PrepareConsumers([this](ILevelConsumer& each) { return IsOfTargetType(each); });
}

void LevelSimpleDragActionPointItemCore::OnSyncPosition(Vector2 pointerPosition) {
  LevelItem::OnSyncPosition(pointerPosition);
  _dragActionHandler->RunDragItemLevelQuery();
}

void LevelSimpleDragActionPointItemCore::OnEndDragInternal(const PointerEvent& event) {
  LevelItem::OnEndDragInternal(event);
  _dragActionHandler->FinishDragAction();
}

bool LevelSimpleDragActionPointItemCore::TryDragInteraction(ILevelConsumer& consumer) {
  // The type is tested again because this method is public and can be asked about a consumer that
  // was never a candidate. The shape is fetched only once that test has passed.
  return IsOfTargetType(consumer) && _dragActionHandler->CanPerformDragInteraction(*consumer.GetGameShape());
}

}  // namespace game
