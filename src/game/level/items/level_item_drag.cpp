// From the touch to the release.
#include "engine/render/renderer.h"
#include "engine/skeleton/bone_follower.h"
#include "framework/sound/sound_manager.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/utils/edge_scrolling.h"
#include "game/core/utils/objects.h"
#include "game/core/utils/view.h"
#include "game/level/areas/level_blocked_area.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/level_out_area.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/areas/special/level_kill_area.h"
#include "game/level/game_level_policy.h"
#include "game/level/items/handlers/level_flippable_item_handler.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/handlers/level_sound_item_handlers.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_item_detach_from_parent_listener.h"
#include "game/level/manager/level_manager.h"
#include "game/level/queries/level_query.h"

namespace game {

namespace {

constexpr float kScaleSeconds = 0.1f;
constexpr float kHopHeight = 0.1f;
constexpr float kHopSeconds = 0.1f;
/// How far inside the view's edge a stray item is put.
constexpr float kViewMargin = 0.1f;

}  // namespace

void LevelItem::OnPointerDown(const PointerEvent& event) {
  DragDropItemBase::OnPointerDown(event);
  PlayPointerDownSound();
}

void LevelItem::PlayPointerDownSound() {
  PlayActionSound(GetComponent<LevelPointerDownSoundItemHandler>(),
                  WenzoGameLevelUtils::GetLevelItemPointerDownSoundName(*this));
}

void LevelItem::PlayClickSound() {
  PlayActionSound(GetComponent<LevelClickSoundItemHandler>(), WenzoGameLevelUtils::GetLevelItemClickSoundName(*this));
}

void LevelItem::PlayPickUpSound() {
  PlayActionSound(GetComponent<LevelPickUpSoundItemHandler>(), WenzoGameLevelUtils::GetLevelItemPickUpSoundName(*this));
}

void LevelItem::PlayActionSound(Ref<LevelSoundItemHandlerBase> handler, const std::string& fallbackName) {
  if (handler) {
    handler->PlaySound();
  } else if (!fallbackName.empty()) {
    SoundManager::instance->Play(fallbackName);
  }
}

// The sound and the event come first, so a subscriber may already have started a motion or marked
// the item for destruction; the checks after them then leave out the hop.
void LevelItem::OnPointerClickInternal(const PointerEvent& event) {
  PlayClickSound();
  OnClickAction(*this, event);
  if (_shouldJumpOnClick && !IsMoving() && !_motion.IsRunning() && !IsAboutToBeDestroyed()) PlayClickJump();
}

void LevelItem::PlayClickJump() {
  SetMoving(true);
  SetSortingTransform(GetObject().GetPosition());
  _motion = Tween::MoveLocalY(this, kHopHeight, kHopSeconds).PingPong(1).OnComplete(this, [this] {
    SetMoving(false);
    DisposeSortingTransformIfExists();
  });
}

void LevelItem::OnBeginDragInternal(const PointerEvent&) {
  if (!_isPerformingBasicDrop) PlayPickUpSound();
  LockEventSystemToCurrentCShape();
  GetObject().SetRotation(0);
  _lastPointerXPosition = GetObject().GetPosition().x;
  // Has to come before ScaleTo, whose new tween belongs to this item too and would be cancelled
  // with the rest.
  CancelAllTweens();
  if (_undroppableArea) _undroppableArea->SetEnabled(true);

  // Taken over by another finger, it is where a drag keeps it already, and goes back to the same place.
  if (!IsDragging()) MoveToDragParent();
  // Comes after MoveToDragParent, as detaching clears the flag when it stops a motion.
  SetMoving(true);
  SetSortingOrder(SortingOrderType::Dragging);
  ScaleTo(GetDefaultScaleForCurrentFlipState() * SCALE_WHILE_DRAGGING);
  if (_orientationHandler) _orientationHandler->OnBeginDrag();
  if (_movableLightSystemObject) _movableLightSystemObject->OnBeginMove();
  CacheLevelItemsUnderSelfForNotifyEvents();

  AddUnique(*CurrentlyDraggingItems, this);
  OnItemBeginDragAction(*this);
}

void LevelItem::CancelAllTweens() { Tween::CancelAll(this); }

/// Most items are dragged without a parent. One in a lift or under water stays with that.
void LevelItem::MoveToDragParent() {
  Ref<LevelDropArea> origin;
  Ref<SceneObject> dragParent;
  // Climbs until an area offers a parent for the drag; origin is then that area. This runs before
  // the detaching, which cuts the way up, and _parentToReturnToOnDragEnd is set after it, as
  // detaching clears that field.
  for (Ref<SceneObject> above = GetObject().GetParent(); above && !dragParent; above = above->GetParent()) {
    origin = above->GetComponent<LevelDropArea>();
    if (origin) dragParent = origin->GetParentWhileDragging();
  }

  DetachFromParentIfExists();
  if (!dragParent) return;
  _parentToReturnToOnDragEnd = origin;
  GetObject().SetParent(dragParent);
}

void LevelItem::DetachFromParentIfExists(bool callDetachEvent) {
  if (StopOwnMotion()) SetMoving(false);
  DisposeSortingTransformIfExists();

  if (const Ref<SceneObject> parent = GetObject().GetParent()) {
    OnBeforeDetachFromParent(*parent);
    GetObject().SetParent(nullptr);
    if (const auto listener = parent->GetComponentInParent<ILevelItemDetachFromParentListener>();
        listener && callDetachEvent) {
      listener->OnChildItemDetachUnderSelfHierarchy(*this);
    }
    // Such a parent was made only to tie this item to a character's bone.
    if (parent->HasComponent<BoneFollower>() && !parent->HasComponent<PDSceneObject>()) {
      WenzoUtils::DestroyGeneric(parent);
    }
  }

  ReleaseCurrentDropAreaIfExists();
  ClearInCharacterData();
  _parentToReturnToOnDragEnd = nullptr;
}

// Each field is emptied before its area hears of it, so a call back into this method finds that
// area already released. An area it rested on gets a pick-up; one it was still landing on gets an
// interrupt.
void LevelItem::ReleaseCurrentDropAreaIfExists() {
  if (const auto area = std::exchange(_currentDropArea, nullptr)) area->OnItemPickUp(*this);
  if (const auto area = std::exchange(_currentCandidateDropArea, nullptr)) area->OnItemDropInterrupt(*this);
}

/// A tween to the other side of zero would squeeze the item flat on the way.
void LevelItem::ScaleTo(Vector2 scale) {
  if (Sign(scale.x) == Sign(GetObject().GetLocalScale().x)) return PlayScaleTween(scale);
  _dragScaleTween.Cancel();
  GetObject().SetLocalScale(scale);
}

void LevelItem::PlayScaleTween(Vector2 scale) {
  _dragScaleTween.Cancel();
  _dragScaleTween = Tween::Scale(this, scale, kScaleSeconds);
}

void LevelItem::CacheLevelItemsUnderSelfForNotifyEvents() { _childrenLevelItemsForNotifyEvents = FindCarriedItems(); }

std::vector<Ref<LevelItem>> LevelItem::FindCarriedItems() const {
  if (!CanHaveLevelItemsOnSelf()) return {};
  std::vector<Ref<LevelItem>> items = GetComponentsInChildren<LevelItem>(Include::Inactive);
  RemoveFirst(items, this);
  return items;
}

void LevelItem::NotifyCachedItems(const std::function<void(LevelItem&)>& notify) {
  // By index, as a listener may end the drag and with it the list.
  for (size_t i = 0; i < _childrenLevelItemsForNotifyEvents.size(); ++i) {
    const Ref<LevelItem> item = _childrenLevelItemsForNotifyEvents[i];
    // The list dates from the pick-up, so an item that has since gone or been taken off is passed
    // over.
    if (item && item != this && item->GetObject().IsChildOf(GetObject())) notify(*item);
  }
}

Vector2 LevelItem::GetDragPositionForThisFramePostModifications(Vector2 position) {
  return OverrideDragPositionAciton(position).value_or(position);
}

void LevelItem::OnSyncPosition(Vector2 pointerPosition) {
  DragDropItemBase::OnSyncPosition(pointerPosition);
  const float screenX = CameraGetter::GetMainCamera()->WorldToScreen(pointerPosition).x;
  WenzoUtils::MoveCameraIfPointerOnScreenEdge(screenX, pointerPosition.x, _lastPointerXPosition);
  if (_flippableItemHandler) _flippableItemHandler->OnItemSyncPosition(pointerPosition.x, _lastPointerXPosition);
  // Stored after the scrolling and the flip handler, which compare the new x with the old: going
  // from 2 to 2.5, both are given 2.5 and 2.
  _lastPointerXPosition = pointerPosition.x;
  if (_movableLightSystemObject) _movableLightSystemObject->OnMove();
  NotifyCachedItems([&](LevelItem& item) { item.OnParentSyncPosition(*this, pointerPosition); });
}

// The lock, the dragging list and the static event are settled before the override hook, so they
// are done even when it takes over the release. After it, the position is corrected and the shape
// updated before DropAt, whose query depends on where the item is.
void LevelItem::OnEndDragInternal(const PointerEvent& event) {
  UnlockEventSystemFromCurrentCShape();
  RemoveFirst(*CurrentlyDraggingItems, this);
  OnItemEndDragAction(*this);
  if (OverrideOnDropBehaviorAction(*this, event).value_or(false)) return;

  _lastFallDistance = 0;
  SetSortingOrder(SortingOrderType::Default);
  ScaleTo(GetDefaultScaleForCurrentFlipState());
  FixPositionIfNeeded();
  if (_cShape) _cShape->UpdateTransformDataIfNeeded();
  DropAt(GetObject().GetPosition());
}

// Below the view, y is set to 0.1 above the lower edge. Sideways, the item is shifted inwards by
// its half width plus 0.1: with a half width of 0.5 and a left edge at -10, x goes from -10.2 to
// -9.6. A place above the view is kept.
void LevelItem::FixPositionIfNeeded() {
  const Bounds view = WenzoUtils::GetCameraBounds(CameraGetter::GetMainCamera());
  const float step = (_renderer ? _renderer->GetBounds().extents.x : 0) + kViewMargin;
  Vector2 position = GetObject().GetPosition();
  if (position.y <= view.GetMin().y) position.y = view.GetMin().y + kViewMargin;
  if (position.x < view.GetMin().x) {
    position.x += step;
  } else if (position.x > view.GetMax().x) {
    position.x -= step;
  }
  if (position != GetObject().GetPosition()) GetObject().SetPosition3D({position, 0});
}

// Sends the release on its way by what the query found. A consumer that is neither a drop area nor
// an undroppable one has dealt with the item, and the release ends. A drop area lands it. An
// undroppable area leads to a fall, and so does finding nothing, unless the drag has an origin to
// go back to.
void LevelItem::DropAt(Vector2 position) {
  const std::optional<LevelQuery::DropQueryResult> result = LevelQuery::TryRunDropItemLevelQuery(*this);
  const Ref<ILevelConsumer> consumer = result ? result->consumer : nullptr;
  const Ref<LevelDropArea> area = consumer.As<LevelDropArea>();
  const Ref<LevelUndroppableArea> body = consumer.As<LevelUndroppableArea>();
  // These send it on its way, and a save meanwhile must not leave it hanging in the air.
  if (consumer.Is<LevelOutArea>() || consumer.Is<LevelBlockedArea>()) return SetMoving(true);
  if (result && !area && !body) {
    // Whatever took it may have sent it on to a landing, which then ends the move.
    if (!_motion.IsRunning()) SetMoving(false);
    return;
  }

  const Ref<LevelDropArea> origin = std::exchange(_parentToReturnToOnDragEnd, nullptr);
  if (!consumer && origin) return LandNow(*origin);

  if (OverridePostLevelDropQueryBehavior(consumer)) return;
  if (area) return LandOnFoundArea(position, *area, result->isTouchOnly);
  if (!OverridePreFallDropBehavior()) FallFromRelease(position, body);
}

void LevelItem::LandOnFoundArea(Vector2 position, LevelDropArea& area, bool isTouchOnly) {
  SetItemOrientationForDropAreaIfPossible(area);
  if (const auto bin = Ref(&area).As<LevelKillArea>()) return bin->KillItem(*this);
  // An item that only touched the area, or an area with its own place for items, calls for a move
  // to the proper position; otherwise it lands where it was released.
  LandOnInsideDropArea(position, area, isTouchOnly || area.HasSpecialItemPosition());
}

void LevelItem::PerformBasicDrop(bool includeBeginDrag) {
  if (!LevelManager::IsManagerPostLoadPersistentData()) {
    ShouldDropOnNextLevelPostInit = true;
    return;
  }

  // Mutes the pick-up sound when the drop includes the beginning of a drag.
  _isPerformingBasicDrop = true;
  // With no parent left above the item, the beginning of the drag finds no origin, so a query
  // without a result leads to a fall and not to a return.
  DetachFromParentIfExists();
  if (includeBeginDrag) OnBeginDrag({});
  AllowBasicDropOnly = true;
  OnEndDrag({});
  AllowBasicDropOnly = false;
  _isPerformingBasicDrop = false;
}

void LevelItem::OnActivate() {
  DragDropItemBase::OnActivate();
  // The flag is cleared before the drop, so that one request gives one drop.
  if (!std::exchange(ShouldDropOnNextOnEnable, false)) return;
  OnBeginDrag({});
  OnEndDrag({});
}

bool LevelItem::CanBeDroppedOn(LevelDropArea& dropArea) {
  bool canDrop = true;
  // Subscribers share one flag, and its value after the last of them counts; with none, the drop
  // is allowed.
  CanBeDroppedOnAction(dropArea, canDrop);
  return canDrop;
}

bool LevelItem::TryDropInteraction(ILevelConsumer& consumer) {
  bool didInteract = false;
  TryDropInteractionAction(consumer, didInteract);
  return didInteract;
}

}  // namespace game
