// Being tapped, carried, dropped and put in water.
#include "game/animations/ca_target.h"
#include "game/core/camera/game_camera.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/areas/rest/level_sleep_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"
#include "game/level/switching/level_level_switcher.h"
#include "game/level/water/level_water_area.h"
#include "game/world/phone/phone.h"
#include "game/world/phone/phone_body.h"

namespace game {

namespace {

constexpr float kFallSecondsPerUnit = 0.08f;
// Blend time into floating once the character is let go in the water.
constexpr float kStopSwimmingSeconds = 0.1f;

}  // namespace

void LevelCharacter::OnPointerClickInternal(const PointerEvent& event) {
  // What the character was using is let go before the base class handles the tap.
  _interactionHandler->ReleaseCurrentBehaviorItemIfExists();
  LevelSimpleConsumerItemBase::OnPointerClickInternal(event);
  if (CurrentCAPlayType != CAPlayType::None) _animator.PlayProperIdleAnimation();
  // The flag tells a drag from a tap: OnBeginDrag passes true.
  CATargetEvents::OnSelectedAction(*this, false);
}

void LevelCharacter::OnBeginDrag(const PointerEvent& event) {
  // A basic drop has no finger, so it neither pulls clothes off nor is it the camera's business.
  if (!IsPerformingBasicDrop() && TryPullOffClothing(event)) return;
  // A locked character does not start to move: the base class is not called, and the camera is
  // told to leave the shapes out of account.
  if (_isCharacterLockedToPlace) {
    if (GameCamera::Current) GameCamera::Current->ShouldConsiderCShapes = false;
    return;
  }

  HideHintBubbleIfVisible();
  _interactionHandler->ReleaseCurrentBehaviorItemIfExists();
  // Both areas are asked for before the base class begins the drag, since detaching releases the
  // rest area and it could then no longer be found.
  if (const auto area = GetCurrentDropArea()) RemoveCAHandlersAndUpdateGame(area->GetObject());
  if (const auto area = _interactionHandler->GetCurrentRestArea()) RemoveCAHandlersAndUpdateGame(area->GetObject());
  CATargetEvents::OnSelectedAction(*this, true);
  LevelSimpleConsumerItemBase::OnBeginDrag(event);
}

/// The finger that pulls may not be the one that carries the character, which must go on following its own.
bool LevelCharacter::TryPullOffClothing(const PointerEvent& event) {
  const Vector2 pointer = GetWorldPositionOf(event.pointerId);
  // Glasses are tried before the hat, and the first success ends the search, so one press pulls
  // off at most one piece.
  return _clothingHandler->TryDragOutClothing(CategoryType::Accessories_Face_Glasses, event, pointer) ||
         _clothingHandler->TryDragOutClothing(CategoryType::Hat, event, pointer);
}

// False for clothing without a pick-up area, which is all but hats and glasses.
bool LevelCharacter::CanPickUpClothingFromCharacter(ClothingType clothingType, Vector2 pointerPosition) {
  LevelCharacterArea* area = _interactionHandler->TryGetClothingPickUpArea(clothingType);
  return area && area->IsPointInsideShape(pointerPosition);
}

void LevelCharacter::OnBeginDragInternal(const PointerEvent& event) {
  LevelSimpleConsumerItemBase::OnBeginDragInternal(event);
  _animator.OnBeginMovement();
  // Stays on this layer until OnEndDragInternal puts it back after an ordinary drop.
  SetSortingLayer(SortingLayer::UI);
}

void LevelCharacter::OnEndDrag(const PointerEvent& event) {
  // One finger may be carrying the character while another has its hat.
  const bool isOwnDrag = IsPerformingBasicDrop() || (IsDragging() && event.pointerId == _pointerId);
  // Another finger that turns out to have no clothing to drop falls through to the base class.
  if (!isOwnDrag && _clothingHandler->TryDropDraggedClothingItem(event)) return;
  // OnBeginDrag did not pass a locked character's drag to the base class, so its end is not passed
  // on either.
  if (!_isCharacterLockedToPlace) LevelSimpleConsumerItemBase::OnEndDrag(event);
}

// The phone is asked first, then the level switcher, and only then does the character land. If
// either takes it, the landing, the animation change and the layer reset below are all skipped.
// With AllowBasicDropOnly neither is asked.
void LevelCharacter::OnEndDragInternal(const PointerEvent& event) {
  if (!AllowBasicDropOnly) {
    if (LevelManager::Instance->GetPhone()->GetBody().TryConsumeCharacter(*this)) return;
    if (LevelLevelSwitcher::TryCarry(*this)) return;
  }
  LevelSimpleConsumerItemBase::OnEndDragInternal(event);
  _animator.OnEndMovement();
  SetSortingLayer(SortingLayer::Default);
}

// A seat's answer is final, even if it refuses. A consumer that is neither seat nor bed gives
// false.
bool LevelCharacter::TryDropInteraction(ILevelConsumer& consumer) {
  if (auto* seat = dynamic_cast<LevelSitArea*>(&consumer)) return _interactionHandler->TrySitOn(*seat);
  auto* bed = dynamic_cast<LevelSleepArea*>(&consumer);
  return bed && _interactionHandler->TrySleepOn(*bed);
}

// The time grows in proportion to the height: a fall of 5 units takes 0.4 seconds.
float LevelCharacter::GetLandTweenDuration(float distance) const { return kFallSecondsPerUnit * distance; }

Ref<LevelDropArea> LevelCharacter::OnEndLand() {
  const Ref<LevelDropArea> area = LevelSimpleConsumerItemBase::OnEndLand();
  _animator.OnEndLand();
  // Pairs with the removal in OnBeginDrag. Without an area there is nothing to add.
  if (area) AddCAHandlersAndUpdateGame(area->GetObject());
  return area;
}

void LevelCharacter::OnBeginDragWhileInWater(LevelWaterArea& waterArea, const PointerEvent&) {
  // A character held by a LockedCAHandler keeps its present animation, here and when the drag
  // ends.
  if (!LockedCAHandler) _animator.SetAnimation(waterArea.AllowCharacterSwimming() ? "Swimming" : "Floating", true);
}

void LevelCharacter::OnEndDragWhileInWater(LevelWaterArea&, const PointerEvent&) {
  // Only a drop that is headed for water should float; over any other area the landing decides the
  // animation.
  if (LockedCAHandler || !GetCurrentCandidateDropArea().Is<LevelWaterArea>()) return;
  _animator.SetAnimation("Floating", true)->SetMixDuration(kStopSwimmingSeconds);
}

void LevelCharacter::DropFromRestAreaIfExists() {
  if (_interactionHandler->GetCurrentRestArea()) PerformBasicDrop(true);
}

void LevelCharacter::DetachFromParentIfExists(bool callDetachEvent) {
  LevelSimpleConsumerItemBase::DetachFromParentIfExists(callDetachEvent);
  // The handler can be null here, hence the check. Otherwise every detach, not only a drag, ends
  // the rest.
  if (_interactionHandler) _interactionHandler->ReleaseCurrentRestAreaIfExists();
}

// Called while the parent is still known, which is needed to remove its handlers.
void LevelCharacter::OnBeforeDetachFromParent(SceneObject& parent) { RemoveCAHandlersAndUpdateGame(parent); }

// A snapshot that includes inactive items. Items attached afterwards are missing from it until
// this is called again.
void LevelCharacter::CacheLevelItemsUnderSelfForNotifyEvents() {
  _childrenLevelItemsForNotifyEvents = GetComponentsInChildren<LevelItem>(Include::Inactive);
}

}  // namespace game
