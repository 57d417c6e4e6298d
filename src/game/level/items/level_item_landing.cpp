// The short ways onto a drop area, and the beginning and end that every landing has.
#include "engine/render/sorting_group.h"
#include "game/core/utils/game_tweens.h"
#include "game/core/utils/objects.h"
#include "game/core/utils/wenzo_constants.h"
#include "game/level/areas/drop/level_container_area.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {

// `LandNow` goes up by this height and down again, taking `kBobSeconds` each way, 0.2 seconds in
// all.
constexpr float kBobHeight = 0.1f;
constexpr float kBobSeconds = 0.1f;
constexpr float kJumpSeconds = 0.2f;
constexpr float kSlideSeconds = 0.1f;
/// An area that is tilted by fewer degrees counts as level.
constexpr float kMinTilt = 0.162f;

}  // namespace

// Lets the item stay where it was put if nothing speaks against it: no move was asked for, the
// area is no container, it would leave x unchanged, and the point is inside its shape. Otherwise
// the item jumps to its proper position.
void LevelItem::LandOnInsideDropArea(Vector2 position, LevelDropArea& area, bool moveToProperPosition) {
  OnBeginLand(area);
  if (area.GetOwnerEntity()) SetSortingOrder(SortingOrderType::WithItemParent);
  AttachToOwnedArea(area);

  const bool canStay = !moveToProperPosition && !Ref(&area).Is<LevelContainerArea>() &&
                       area.GetXPositionOnDropArea(position.x, *this, position.y) == position.x &&
                       area.GetWorldShape().IsPointInsideShape(position);
  // `LandNow` gets false because the landing has already begun above.
  canStay ? LandNow(area, false) : TweenToProperPositionOnDropArea(position, area, true);
}

// Lands the item on the spot with a small bob. Pass false for `callBeginLand` only after calling
// `OnBeginLand`.
void LevelItem::LandNow(LevelDropArea& area, bool callBeginLand) {
  if (callBeginLand) OnBeginLand(area);
  SetItemOrientationForDropAreaIfPossible(area);
  AttachToOwnedArea(area);

  Vector2 destination = GetObject().GetPosition();
  // Taken before the area may change `destination`, so the bob rises from the present height and
  // only the way down leads to the changed place.
  const float top = destination.y + kBobHeight;
  SetSortingTransform(destination);
  area.TrySortChildren();
  area.OverrideItemLandDestination(*this, destination);

  // Relative to the sorting transform, so that the item keeps up with a tray that is carried off meanwhile.
  const Vector2 localTop = _sortingTransform->InverseTransformPoint({GetObject().GetPosition().x, top});
  const Vector2 localDestination = _sortingTransform->InverseTransformPoint(destination);
  PlayLandingMotion(Tween::MoveLocal(this, localTop, kBobSeconds)).OnComplete(this, [this, localDestination] {
    LandWith(Tween::MoveLocal(this, localDestination, kBobSeconds));
  });
}

void LevelItem::DropOnDropArea(LevelDropArea& area, bool useJump) {
  OnBeginLand(area);
  SetItemOrientationForDropAreaIfPossible(area);
  AttachToOwnedArea(area);
  TweenToProperPositionOnDropArea(GetObject().GetPosition(), area, useJump);
}

// Expects `OnBeginLand` and `AttachToOwnedArea` to have run, since the sorting transform is
// created under the item's current parent.
void LevelItem::TweenToProperPositionOnDropArea(Vector2 position, LevelDropArea& area, bool useJump) {
  SetSortingTransform(area.GetProperPositionToDropOnFromPosition(position, *this));
  area.TrySortChildren();
  // Comes after the sorting transform is set, as that is what gets turned, and lasts as long as
  // the move.
  FixRotationIfNeeded(area, useJump ? kJumpSeconds : kSlideSeconds);
  // The sorting transform stands at the destination.
  LandWith(useJump ? GameTweens::JumpTo(this, {}, kJumpSeconds, std::nullopt, true)
                   : Tween::MoveLocal(this, Vector2(), kSlideSeconds));
}

// Lands without a tween, so beginning, one final update and end all happen within this call.
// Unlike `AttachToOwnedArea`, it makes the area the parent even if the area has no owner.
void LevelItem::SnapToDropArea(LevelDropArea& area) {
  OnBeginLand(area);
  DisposeSortingTransformIfExists();
  LeaveCharacterIfOnOne();
  GetObject().SetParent(area.GetObject());
  GetObject().SetPosition3D({area.GetProperPositionToDropOnFromPosition(GetObject().GetPosition(), *this), 0});
  OnEndDragTweenUpdate(1);
  OnEndLand();
}

// Removes the sorting transform first, so that the parent compared below is the real one. For an
// area without an owner the item is not reparented to it.
void LevelItem::AttachToOwnedArea(LevelDropArea& area) {
  DisposeSortingTransformIfExists();
  LeaveCharacterIfOnOne();
  if (area.GetOwnerEntity() && GetObject().GetParent() != &area.GetObject()) GetObject().SetParent(area.GetObject());
}

void LevelItem::FixRotationIfNeeded(const LevelDropArea& area, float duration) {
  // A tilt of 0.1 degrees is left alone; one of 5 degrees either way turns the item to local angle
  // 0, in line with its parent.
  if (std::abs(DeltaAngle(0, area.GetObject().GetRotation())) < kMinTilt) return;
  Tween::RotateLocal(_sortingTransform ? *_sortingTransform : GetObject(), 0, duration);
}

void LevelItem::SetItemOrientationForDropAreaIfPossible(LevelDropArea& area) {
  const ItemOrientationType type = area.GetMyItemOrientationType();
  if (!_orientationHandler || type == ItemOrientationType::None) return;
  // An item that carries others keeps its orientation unless the handler insists on the area's.
  if (_orientationHandler->ShouldForceDropAreaOrientationOnLand() || !HasLevelItemsOnSelf()) {
    _orientationHandler->SetOrientation(type);
  }
}

LevelItem::SortingOrderType LevelItem::GetSortingOrderTypeToUseForDropArea(const LevelDropArea& area) {
  return area.GetOwnerEntity() ? SortingOrderType::WithItemParent : SortingOrderType::Default;
}

// Keeps a single motion per item: the previous one is cancelled before the new one is stored. The
// tween is returned so that the caller can add its completion.
Tween LevelItem::PlayLandingMotion(Tween tween) {
  StopOwnMotion();
  return _motion = tween.OnUpdate(this, &LevelItem::OnEndDragTweenUpdate);
}

// For the last motion of a landing; earlier stages use `PlayLandingMotion` with a completion of
// their own.
void LevelItem::LandWith(Tween tween) { PlayLandingMotion(tween).OnComplete(this, &LevelItem::OnEndLand); }

/// Hops and falls work in the space of the sorting transform, and would go astray under any other parent.
bool LevelItem::StopOwnMotion() { return _motion.Cancel(); }

// Cancels any earlier motion and marks the item as moving before anyone is told. `area` may be
// null, when the item comes down on no area; carried items and listeners are still notified.
void LevelItem::OnBeginLand(Ref<LevelDropArea> area) {
  StopOwnMotion();
  SetMoving(true);
  _currentCandidateDropArea = area;
  if (area) {
    const bool isMirrored = area->GetObject().GetWorldScale().x < 0;
    // A negative world scale means that the area is mirrored.
    if (isMirrored && ShouldTryFixFlippedStateOnFlippedDropAreaBeginLand()) SyncIsFlippedState();
    area->OnItemBeginDrop(*this);
  }
  for (const Ref<LevelItem>& item : FindCarriedItems()) item->OnParentBeginLand(*this, area);
  OnBeginLandAction(area);
  OnItemBeginLandAction(*this, area);
}

// Runs during every landing motion, so that the light system and the items notified here keep up
// with this one.
void LevelItem::OnEndDragTweenUpdate(float value) {
  if (_movableLightSystemObject) _movableLightSystemObject->OnMove();
  NotifyCachedItems([&](LevelItem& item) { item.OnParentEndDragTweenUpdate(*this, value); });
}

Ref<LevelDropArea> LevelItem::OnEndLand() {
  _childrenLevelItemsForNotifyEvents.clear();
  // Has to precede the lookup of the area: it puts the item back under the sorting transform's
  // parent, where the area is found.
  DisposeSortingTransformIfExists();
  const Ref<LevelDropArea> area = FixSortingOrderForLanding(GetObject());
  // Cleared before `OnItemEndDrop`, so that an area that sends the item on can mark it as moving
  // again.
  SetMoving(false);
  if (area) {
    if (area->ShouldAllowOverlappingItems()) DisableUndroppableArea();
    area->OnItemEndDrop(*this);
  }

  // The area may have answered by sending the item on.
  if (!_motion.IsRunning()) {
    // With a new motion running, the candidate belongs to the new landing and must be kept.
    _currentCandidateDropArea = nullptr;
    _currentDropArea = area;
  }
  OnEndLandAction(area);
  OnItemEndLandAction(*this, area);
  for (const Ref<LevelItem>& item : FindCarriedItems()) item->OnParentEndLand(*this, area);
  return area;
}

// Finds the area through the parent of `landed`, which is the sorting transform at the start of a
// fall and the item itself at the end. Returns null without such a parent; the default order then
// applies, as it does when the area does not sort its children.
Ref<LevelDropArea> LevelItem::FixSortingOrderForLanding(const SceneObject& landed) {
  const Ref<SceneObject> parent = landed.GetParent();
  const Ref<LevelDropArea> area = parent ? parent->GetComponent<LevelDropArea>() : nullptr;
  if (!area || !area->TrySortChildren()) SetSortingOrder(SortingOrderType::Default);
  return area;
}

// Without an area as parent, both fields keep their values.
void LevelItem::AssignCurrentDropAreaifExists() {
  const Ref<SceneObject> parent = GetObject().GetParent();
  const Ref<LevelDropArea> area = parent ? parent->GetComponent<LevelDropArea>() : nullptr;
  if (!area) return;
  _currentDropArea = area;
  _currentCandidateDropArea = nullptr;
}

// Disposing first ensures that the new sorting transform goes under the item's real parent and not
// under the old one.
void LevelItem::SetSortingTransform(Vector2 position) {
  DisposeSortingTransformIfExists();
  CreateSortingTransform(GetObject().GetParent(), position);
}

// Wraps the item in an object that has the item's sorting order and stands at `position`, given in
// world space and set before there is a parent. A null `parent` leaves the wrapper at the root.
void LevelItem::CreateSortingTransform(Ref<SceneObject> parent, Vector2 position) {
  _sortingTransform = SceneObject::Create("Sorting Object");
  _sortingTransform->AddComponent<SortingGroup>().SetSortingOrder(GetSortingOrder());
  _sortingTransform->SetPosition(position);
  if (parent) _sortingTransform->SetParent(parent);
  GetObject().SetParent(_sortingTransform);
}

void LevelItem::DisposeSortingTransformIfExists(bool reparentItem) {
  // Clearing the field first makes a repeated call do nothing.
  const Ref<SceneObject> sorting = std::exchange(_sortingTransform, nullptr);
  if (!sorting || sorting->HasTag(WenzoConstants::Tags::DESTROYED)) return;
  // An item that has meanwhile moved to another parent stays there. The others are taken out
  // before the wrapper is destroyed.
  if (reparentItem && GetObject().GetParent() == sorting) GetObject().SetParent(sorting->GetParent());
  WenzoUtils::DestroyGeneric(sorting);
}

}  // namespace game
