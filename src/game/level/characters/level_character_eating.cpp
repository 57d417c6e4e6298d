// Eating and drinking. The waits belong to no object: dropping an item cancels its tweens, and it would stay disabled.
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/animations/ca_target.h"
#include "game/core/utils/objects.h"
#include "game/level/characters/level_character.h"
#include "game/level/level_utils.h"

namespace game {

namespace {

/// Until the hand is at the mouth.
constexpr float kRaiseSeconds = 0.5f;
// Used for both the move and the shrinking, so that the food reaches the mouth just as it is
// smallest.
constexpr float kSwallowSeconds = 0.3f;
constexpr float kSwallowedScale = 0.1f;
constexpr float kSipSeconds = 0.5f;
// The tilt is turned back to 0 after the sip.
constexpr float kSipDegrees = -30;
constexpr float kUntiltSeconds = 0.3f;

// TryEat switches the food off at the start, and must switch it on again if the eater is gone
// before the food reaches the mouth.
void SetFoodAvailable(LevelItem& food, bool isAvailable) {
  food.GetMyCShape()->SetEnabled(isAvailable);
  if (const auto handler = food.GetComponent<LevelCAHandlerBase>()) handler->SetEnabled(isAvailable);
}

}  // namespace

bool LevelCharacterInteractionHandler::CanTakeInMouth(LevelItem& item) {
  return !_character.LockedCAHandler && _character.CurrentCAPlayType == CAPlayType::None &&
         _mouthArea.IsLevelItemTouchingAreaVisibleToUser(item);
}

void LevelCharacterInteractionHandler::RaiseToMouth(LevelItem& item, std::string_view animation) {
  ReleaseCurrentBehaviorItemIfExists();
  // PutInHand overwrites the hand's follower without dropping what hangs there, so the hand has to
  // be emptied first.
  FreeHand(CharacterHandType::LeftHand);
  _character.GetAnimator().PlayAnimationAndReturnToProperIdle(animation, false, LevelCharacterAnimator::kOverlayTrack);
  PutInHand(item, CharacterHandType::LeftHand);
}

// A sleeper cannot eat, though TryDrink has no such check. The food is raised for 0.5 seconds and
// swallowed for 0.3, so it is destroyed about 0.8 seconds after a successful call.
bool LevelCharacterInteractionHandler::TryEat(LevelItem& food, Callback<> onBeginEating) {
  if (IsSleeping() || !CanTakeInMouth(food)) return false;
  SetFoodAvailable(food, false);
  RaiseToMouth(food, "Eat");
  // The eater is held by a Ref and tested later, as it may be destroyed during the wait.
  Tween::Wait(kRaiseSeconds).OnComplete(food, [&food, eater = Ref(&_character), onBeginEating] {
    if (!eater) return SetFoodAvailable(food, true);
    eater->GetInteractionHandler().MoveIntoMouth(food);
    onBeginEating();
  });
  return true;
}

void LevelCharacterInteractionHandler::MoveIntoMouth(LevelItem& food) {
  // A second helping may have pushed it out of the hand already.
  const bool isInHand = TryGetHandItem(CharacterHandType::LeftHand) == &food;
  if (!isInHand) food.DetachFromParentIfExists();
  SceneObject& skeleton = _character.GetMySkeletonAnimation().GetObject();
  // The food moves to the skeleton before its follower is destroyed, or it would be destroyed
  // along with it.
  food.GetObject().SetParent(skeleton);
  if (isInHand) WenzoUtils::DestroyGeneric(_leftHand.follower->GetObject());

  food.SetSortingOrder(LevelItem::SortingOrderType::WithCharacterParent);
  // The target is worked out once, in the skeleton's space: the food moves along with the
  // character, but does not follow later movements of the mouth bone.
  Tween::MoveLocal(food, skeleton.InverseTransformPoint(_mouthArea.GetWorldPosition()), kSwallowSeconds);
  Tween::Scale(food, kSwallowedScale, kSwallowSeconds).OnComplete(food, [&food] {
    LevelUtils::DestroyLevelItem(food, true);
  });
}

bool LevelCharacterInteractionHandler::TryDrink(LevelItem& drink, Callback<float> onBeginEmptying) {
  if (!CanTakeInMouth(drink)) return false;
  drink.SetEnabled(false);
  RaiseToMouth(drink, "Drink");
  Tween::Wait(kRaiseSeconds).OnComplete(drink, [&drink, onBeginEmptying] {
    // Taken away while being raised, the drink is only enabled again; nothing is emptied.
    if (!drink.GetInCharacter()) return drink.SetEnabled(true);
    onBeginEmptying(kSipSeconds);
    Tween::RotateLocal(drink, kSipDegrees, kSipSeconds);
    Tween::Wait(kSipSeconds).OnComplete(drink, [&drink] {
      if (drink.GetInCharacter()) Tween::RotateLocal(drink, 0, kUntiltSeconds);
      // Enabled whether or not it is still held. That is 1 second after the start, while turning
      // upright goes on for another 0.3.
      drink.SetEnabled(true);
    });
  });
  return true;
}

}  // namespace game
