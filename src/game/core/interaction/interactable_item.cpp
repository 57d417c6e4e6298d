/*
 * Settles on a shape at creation and builds the item's `GameShape` from it. A press puts the shape
 * on a list shared by all items, and the release takes it off again. The flag for this is read at
 * both ends, so it should keep its value during a press.
 */
#include "game/core/interaction/interactable_item.h"

namespace game {

REGISTER_COMPONENT(InteractableItem, Component, _hasNoCShape, _cShape, ShouldLockCShapeOnPointerDownUpEvents);

void InteractableItem::OnCreate() {
  if (!_hasNoCShape) SetCShape(_cShape ? _cShape : GetComponentInChildren<CShape>());
}

void InteractableItem::SetCShape(Ref<CShape> cShape, bool forceUpdateTransformData) {
  // A null shape is only logged, and the former shape and its `GameShape` stay in use.
  if (!cShape) return Log::Error("{}: cShape is null!", GetObject().GetPath());
  _cShape = cShape;
  SyncCurrentCShape(forceUpdateTransformData);
}

// Needs a shape, since both the new `GameShape` and the forced update dereference it.
void InteractableItem::SyncCurrentCShape(bool forceUpdateTransformData) {
  _gameShape = CreateGameShape();
  if (forceUpdateTransformData) _cShape->UpdateTransformDataIfNeeded(true);
  // Comes last, so that an override finds the new `GameShape` in place.
  OnCShapeSynced();
}

Shared<GameShape> InteractableItem::CreateGameShape() { return MakeShared<GameShape>(*_cShape); }

void InteractableItem::LockEventSystemToCurrentCShape() {
  // Adding it once is enough however often it is pressed, and it has to be once, as unlocking
  // removes a single entry.
  if (_cShape) AddUnique(*CShape::LockEventsToTheseShapes, _cShape);
}

void InteractableItem::UnlockEventSystemFromCurrentCShape() { RemoveFirst(*CShape::LockEventsToTheseShapes, _cShape); }

void InteractableItem::OnPointerDown(const PointerEvent&) {
  if (ShouldLockCShapeOnPointerDownUpEvents) LockEventSystemToCurrentCShape();
}

void InteractableItem::OnPointerUp(const PointerEvent&) {
  if (ShouldLockCShapeOnPointerDownUpEvents) UnlockEventSystemFromCurrentCShape();
}

}  // namespace game
