/*
 * Gives handlers that sit on a level item the means to place it: snapping it to a character,
 * moving it between hands, shifting its pivot and dropping it. Placement goes through the
 * character's interaction handler, apart from the two-handed switch, which reparents both items
 * directly. The functions that move an item read its hand or position first, because detaching it
 * or giving it a new parent changes them.
 */
#include "game/animations/level_ca_item_handler_base.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bone_follower.h"
#include "game/animations/ca_target.h"
#include "game/level/areas/level_floor_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/level_utils.h"

namespace game {
namespace {

constexpr float kLargestThumb = 170;
constexpr float kSlideSeconds = 0.1f;
/// So that a dropped item lies in front of the character.
constexpr float kDropDepth = 0.01f;

void MoveInHand(LevelItem& item, Vector2 position, bool snap) {
  if (snap) return item.GetObject().SetLocalPosition(position);
  Tween::MoveLocal(item, position, kSlideSeconds);
}

void PassToHand(LevelItem& item, LevelCharacter& character, ItemOnCharacterType hand, bool snap) {
  // The offset is read before the new parent is set and applied again after it, so the item lies
  // in the new hand as it lay in the old one.
  const Vector2 position = item.GetObject().GetLocalPosition();
  item.GetObject().SetParent(character.GetInteractionHandler().GetHandBoneFollower(hand)->GetObject());
  item.GetObject().SetLocalRotation(0);
  item.OnPlacedOnCharacter(character, hand);
  MoveInHand(item, position, snap);
}

}  // namespace

REGISTER_COMPONENT(LevelCAItemHandlerBase, LevelCAHandlerBase);

void LevelCAItemHandlerBase::OnCreate() {
  LevelCAHandlerBase::OnCreate();
  GetLevelItem().SnapItemToCharacterAction.Add(this, &LevelCAItemHandlerBase::SnapItemToCharacter);
}

// Expects a LevelItem on the same object; the result is dereferenced without a check.
LevelItem& LevelCAItemHandlerBase::GetLevelItem() const { return *GetComponent<LevelItem>(); }

Ref<LevelCharacter> LevelCAItemHandlerBase::AsCharacter(ICATarget& target) {
  return dynamic_cast<LevelCharacter*>(&target);
}

bool LevelCAItemHandlerBase::IsValidForTarget(ICATarget& target) const {
  // The nearest target up the hierarchy has to be this one, so an item that rests on something the
  // character holds belongs to that thing if it is a target itself. Inactive objects count too.
  return GetComponentInParent<ICATarget>(Include::Inactive) == &target;
}

Shared<Sprite> LevelCAItemHandlerBase::TryOverrideMainThumb() const {
  const Ref<SpriteRenderer> renderer = GetLevelItem().GetMyRenderer().As<SpriteRenderer>();
  if (!renderer || !renderer->GetSprite()) return nullptr;
  const Vector2 size = renderer->GetSprite()->GetRect().GetSize();
  // Both sides must be below the limit: 169 by 100 is used, 170 by 100 is not. Null sends
  // GetPanelMainThumb to the picture in the handler's folder.
  return size.x < kLargestThumb && size.y < kLargestThumb ? renderer->GetSprite() : nullptr;
}

bool LevelCAItemHandlerBase::SnapItemToCharacter(LevelCharacter& character, ItemOnCharacterType type, LevelItem& item) {
  // False means that nothing was done here. True is also returned for a locked item, which is left
  // where it is.
  if (IsInSomeHand(type)) return false;
  if (!IsLockedToTarget()) {
    character.GetInteractionHandler().FreeHand(CharacterHandType::RightHand);
    character.GetInteractionHandler().PutInHand(item, CharacterHandType::RightHand, {.snap = true});
  }
  return true;
}

void LevelCAItemHandlerBase::EnsureHand(LevelCharacter& character, CharacterHandType hand) {
  if (hand == CharacterHandType::None) return Log::Error("Bad value!");
  LevelItem& item = GetLevelItem();
  // An item already in the wanted hand is left alone, so that FreeHand below does not throw out
  // the item itself.
  if (item.GetMyItemOnCharacterType() == GetItemOnCharacterType(hand)) return;
  item.DetachFromParentIfExists();
  // Turned upright while it has no parent, before the hand takes it.
  item.GetObject().SetRotation(0);
  character.GetInteractionHandler().FreeHand(hand);
  character.GetInteractionHandler().PutInHand(item, hand);
}

void LevelCAItemHandlerBase::SetItemPivot(Vector2 pivot, bool snap) {
  MoveInHand(GetLevelItem(), LevelUtils::CalculateItemPositionFromPivot(GetLevelItem(), pivot), snap);
}

bool LevelCAItemHandlerBase::TrySwitchHands(LevelCharacter& character, bool snap) {
  // Both items are looked up before either is moved, because after the first pass one hand would
  // hold two. With an empty hand nothing is switched.
  const Ref<LevelItem> left = character.GetInteractionHandler().TryGetHandItem(CharacterHandType::LeftHand);
  const Ref<LevelItem> right = character.GetInteractionHandler().TryGetHandItem(CharacterHandType::RightHand);
  if (!left || !right) return false;
  PassToHand(*left, character, ItemOnCharacterType::RightHand, snap);
  PassToHand(*right, character, ItemOnCharacterType::LeftHand, snap);
  return true;
}

void LevelCAItemHandlerBase::ReleaseOtherItems(LevelCharacter& character) {
  LevelCharacterInteractionHandler& hands = character.GetInteractionHandler();
  for (const CharacterHandType hand : {CharacterHandType::LeftHand, CharacterHandType::RightHand}) {
    // An empty hand differs from this item as well, so FreeHand is also called for it.
    if (hands.TryGetHandItem(hand) != &GetLevelItem()) hands.FreeHand(hand);
  }
}

void LevelCAItemHandlerBase::DropFromHand(LevelCharacter& character) {
  LevelItem& item = GetLevelItem();
  const Vector2 position = GetObject().GetPosition();
  Ref<LevelDropArea> area = character.GetCurrentDropArea();
  if (!area) area = LevelFloorArea::GetClosesetFloor(position);
  // Checked before anything is changed, so without a floor the item stays in the hand with its
  // handlers in place.
  if (!area) return Log::Error("{} has no floor to fall on", GetName());

  character.RemoveCAHandlersAndUpdateGame(GetObject(), false);
  // Detaching makes the item forget its hand, so it is noted here for FreeHand at the end.
  const CharacterHandType hand = GetCharacterHandType(item.GetMyItemOnCharacterType());
  item.DetachFromParentIfExists();
  // The item falls at its own x, with a depth just below the character's y: for a character at y 2
  // that is 1.99.
  item.FallToPositionOnDropArea(*area, position, position.x, character.GetObject().GetPosition().y - kDropDepth, false);
  if (hand != CharacterHandType::None) character.GetInteractionHandler().FreeHand(hand);
}

}  // namespace game
