/*
 * Puts an item to whole-body use by a character and ends that use when a drag begins. A drop on a
 * visible part of the character leads to SnapItemToCharacter, which frees the character from what
 * it was doing, starts the animation, records the pairing in _currentCharacter and the character's
 * handler, and attaches the item to a bone. OnBeginDragInternal clears the pairing, and
 * LeaveCharacter brings back the item's picture and the character's idle. Placements in a hand go
 * straight to LevelItem.
 */
#include "game/behaviours/wearables/level_item_on_character_base.h"

#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/light/lit_spine.h"
#include "game/level/characters/level_character.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"

namespace game {

REGISTER_COMPONENT(LevelItemOnCharacterBase, LevelItem, _requireStanding, _loop);

bool LevelItemOnCharacterBase::TryDropInteractionWithCharacter(LevelCharacter& character) {
  LevelCharacterArea& body = character.GetInteractionHandler().GetBehaviorItemInteractionArea();
  if (!body.IsLevelItemTouchingAreaVisibleToUser(*this)) return false;
  SnapItemToCharacter(character, ItemOnCharacterType::Other);
  return true;
}

void LevelItemOnCharacterBase::SnapItemToCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  if (IsInSomeHand(type)) return LevelItem::SnapItemToCharacter(character, type);

  LevelCharacterInteractionHandler& handler = character.GetInteractionHandler();
  if (_requireStanding) character.DropFromRestAreaIfExists();
  // Has to come before SetCurrentBehaviorItem below, or the item released would be this one.
  handler.ReleaseCurrentBehaviorItemIfExists();
  // Before the animation starts, as letting go of something can send the character back to its idle.
  handler.FreeHands();
  const Shared<TrackEntry> entry =
      character.GetAnimator().SetAnimation(GetCharacterAnimationName(), _loop, UseItemInSpine());

  // Set before the item goes to the bone, since OnPlacedOnCharacter hides the picture only when
  // there is a current character.
  _currentCharacter = character;
  handler.SetCurrentBehaviorItem(this, _requireStanding);
  AttachToBone(character);
  if (const auto lit = character.GetMySkeletonAnimation().GetComponent<LitSpine>()) lit->RefreshAppearance();

  if (_loop) return;
  // The item may have been dragged off before the animation ends; _currentCharacter is empty then,
  // and nothing is released.
  entry->OnComplete.Add(this, [this] {
    if (_currentCharacter) _currentCharacter->GetInteractionHandler().ReleaseCurrentBehaviorItemIfExists();
  });
}

void LevelItemOnCharacterBase::AttachToBone(LevelCharacter& character) {
  // An item that stays visible drops its custom turn and offset, so that it lies on the bone as
  // the bone does.
  if (const auto orientation = GetOrientationHandler(); orientation && !UseItemInSpine()) {
    orientation->SetCustomRotation(0);
    orientation->SetCustomPosition({});
  }
  character.GetInteractionHandler().PutInBone(*this, GetCharacterBoneName(), ItemOnCharacterType::Other,
                                              _currentBoneFollower, {.snap = true});
}

void LevelItemOnCharacterBase::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  LevelItem::OnPlacedOnCharacter(character, type);
  if (_currentCharacter && UseItemInSpine()) _renderer->SetEnabled(false);
}

void LevelItemOnCharacterBase::OnBeginDragInternal(const PointerEvent& event) {
  // The field is emptied first, so a later drag that starts off a character skips LeaveCharacter.
  if (const auto character = std::exchange(_currentCharacter, nullptr)) LeaveCharacter(*character);
  LevelItem::OnBeginDragInternal(event);
}

void LevelItemOnCharacterBase::LeaveCharacter(LevelCharacter& character) {
  _renderer->SetEnabled(true);
  character.GetInteractionHandler().SetCurrentBehaviorItem(nullptr);
  character.GetAnimator().PlayProperIdleAnimation();
  character.GetAnimator().SetEmtyAnimation(LevelCharacterAnimator::kOverlayTrack, 0);
}

void LevelItemOnCharacterBase::OnPointerClickInternal(const PointerEvent& event) {
  if (GetMyItemOnCharacterType() == ItemOnCharacterType::None) LevelItem::OnPointerClickInternal(event);
}

}  // namespace game
