/*
 * An item that is itself the tool: its own drag steps drive a drag action handler, which reports
 * enters and exits back to it. The queries pass no condition, so the item's TryDragInteraction
 * decides what is touched, and that in turn asks the handler to compare the shapes.
 */
#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleDragActionItemCore, LevelItem, _dragActionHandler);

void LevelSimpleDragActionItemCore::OnCreate() {
  LevelItem::OnCreate();
  if (!_dragActionHandler) _dragActionHandler = GetComponentInChildren<LevelDragActionHandler>(Include::Inactive);
  _dragActionHandler->Init(*this, [this](ILevelConsumer& each) { return IsOfTargetType(each) && FilterTarget(each); });
  _dragActionHandler->OnTargetEnterAction.Add(this, &LevelSimpleDragActionItemCore::Enter);
  // The exit reason is dropped here, so a subclass learns only that the contact has ended.
  _dragActionHandler->OnTargetExitAction.Add(this, [this](Ref<ILevelConsumer> target, auto) { Exit(target); });
}

void LevelSimpleDragActionItemCore::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  _dragActionHandler->OnBeginDrag();
}

void LevelSimpleDragActionItemCore::OnSyncPosition(Vector2 pointerPosition) {
  // While disabled, the base class's position sync is skipped too, not just the query.
  if (!IsActiveAndEnabled()) return;
  LevelItem::OnSyncPosition(pointerPosition);
  _dragActionHandler->RunDragItemLevelQuery();
}

void LevelSimpleDragActionItemCore::OnEndDragInternal(const PointerEvent& event) {
  LevelItem::OnEndDragInternal(event);
  _dragActionHandler->OnEndDrag();
}

void LevelSimpleDragActionItemCore::TryActionOnce() {
  if (IsActiveAndEnabled()) _dragActionHandler->RunOnce();
}

bool LevelSimpleDragActionItemCore::TryDragInteraction(ILevelConsumer& consumer) {
  return _dragActionHandler->CanPerformDragInteraction(consumer, IsStrictInteractionTest());
}

}  // namespace game
