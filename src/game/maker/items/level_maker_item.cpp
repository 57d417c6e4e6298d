/*
 * Carries a piece of furniture through its life: it joins a shared list on creation, is switched
 * in and out of maker mode from outside, and follows the pointer only in that mode. A drag locks
 * the event system at its start and releases it at its end in either mode. In maker mode the drag
 * also tells the piece's light about the move and remembers the pick-up place, which saving uses
 * instead of the current one.
 */
#include "game/maker/items/level_maker_item.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/doors/level_door.h"
#include "game/core/camera/game_camera.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/core/persistence/records/transform_pd.h"
#include "game/core/sorting/sorting_element.h"
#include "game/core/utils/edge_scrolling.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/maker/bin/level_maker_item_shared_behavior.h"

namespace game {

REGISTER_COMPONENT(LevelMakerItem, DragDropItemBase, _spriteRenderer, _outline);
REGISTER_COMPONENT(LevelMakerCeilingItem, LevelMakerItem, _ceilingHeightOffset);

void LevelMakerItem::OnCreate() {
  DragDropItemBase::OnCreate();
  _useSmoothOffset = true;
  _useDragPositionOffset = true;
  List.push_back(this);
  SceneObject& object = GetObject();
  if (!_spriteRenderer) _spriteRenderer = object.GetComponent<SpriteRenderer>();
  _sortingGroup = object.GetComponent<SortingGroup>();
  _sortingElement = object.GetOrAddComponent<SortingElement>();
  _movableLightSystemObject.emplace(object);
  _litSpriteRenderer = object.GetComponent<LitSpriteRenderer>();
  // Needs the sorting group and the sprite renderer fetched above, since the order it tests is
  // read from them.
  if (GetMyCShape()) EnsureUndroppableAreaIfNeeded();
  object.GetOrAddComponent<LevelMakerItemSharedBehavior>();
  _doors = object.GetComponentsInChildren<LevelDoor>(Include::Inactive);
  if (_outline) _outline->SetActive(false);
}

void LevelMakerItem::OnTeardown() {
  DragDropItemBase::OnTeardown();
  RemoveFirst(*List, Ref<LevelMakerItem>(this));
}

void LevelMakerItem::EnsureUndroppableAreaIfNeeded() {
  SceneObject& shapeObject = GetMyCShape()->GetObject();
  // An order of 0 or less gets no area, and a shape that already has one gets no second.
  if (GetSortingOrder() > 0 && !shapeObject.HasComponent<LevelUndroppableArea>()) {
    shapeObject.AddComponent<LevelUndroppableArea>();
  }
}

int LevelMakerItem::GetSortingOrder() const {
  // A sorting group's order wins over the sprite's own; a piece with neither counts as 0.
  if (_sortingGroup) return _sortingGroup->GetSortingOrder();
  return _spriteRenderer ? _spriteRenderer->GetSortingOrder() : 0;
}

void LevelMakerItem::StartSyncPosition() {
  if (_isInMakerMode) DragDropItemBase::StartSyncPosition();
}

void LevelMakerItem::OnBeginDragInternal(const PointerEvent& event) {
  DragDropItemBase::OnBeginDragInternal(event);
  // Locked before the mode is tested, because the end of the drag unlocks without testing it.
  LockEventSystemToCurrentCShape();
  if (!_isInMakerMode) {
    // A drag on furniture outside maker mode moves the view, as a drag on the room does.
    if (GameCamera::Current) GameCamera::Current->ShouldConsiderCShapes = false;
    return;
  }
  if (ShouldUpdateLight()) GetMovableLightSystemObject().OnBeginMove();
  // Gives the first sync a start to compare with; a value left from the last drag would look like
  // a jump.
  _lastPointerXPosition = GetPointerPosition().x;
  _pickedUpAt = GetObject().GetLocalPosition();
}

void LevelMakerItem::OnSyncPosition(Vector2 pointerPosition) {
  WenzoUtils::MoveCameraIfPointerOnScreenEdge(GetPointerScreenPosition().x, pointerPosition.x, _lastPointerXPosition);
  _lastPointerXPosition = pointerPosition.x;
  DragDropItemBase::OnSyncPosition(pointerPosition);
  if (ShouldUpdateLight()) GetMovableLightSystemObject().OnMove();
}

void LevelMakerItem::OnEndDragInternal(const PointerEvent& event) {
  DragDropItemBase::OnEndDragInternal(event);
  UnlockEventSystemFromCurrentCShape();
  _pickedUpAt.reset();
}

void LevelMakerItem::SetLockingOnPointerEvents(bool isLocking) {
  for (const Ref<LevelDoor>& door : _doors) {
    if (door) door->ShouldLockCShapeOnPointerDownUpEvents = isLocking;
  }
  ShouldLockCShapeOnPointerDownUpEvents = isLocking;
}

void LevelMakerItem::OnEnterMakerMode() {
  SetLockingOnPointerEvents(false);
  // Set before the action fires, so that listeners asking IsInMakerMode get the new mode.
  _isInMakerMode = true;
  if (_outline) _outline->SetActive(true);
  OnEnterMakerModeAction();
}

void LevelMakerItem::OnExitMakerMode() {
  SetLockingOnPointerEvents(true);
  _isInMakerMode = false;
  if (_outline) _outline->SetActive(false);
  OnExitMakerModeAction();
}

PersistentData LevelMakerItem::GetPersistentData() {
  TransformPD transform = TransformPD::Of(GetObject());
  // Picked up at (1, -2) and now held at (4, 0), the piece is saved at (1, -2).
  if (_pickedUpAt) transform.position = *_pickedUpAt;
  return PDUtils::AddData({}, transform);
}

void LevelMakerItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  TransformPD::SetFromData(allData, sceneObjects, GetObject());
}

void LevelMakerCeilingItem::OnCreate() {
  LevelMakerItem::OnCreate();
  _freezeY = true;
}

}  // namespace game
