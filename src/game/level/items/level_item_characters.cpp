// Being given to a character, and held by one.
#include "engine/skeleton/bone_follower.h"
#include "framework/utils/logging.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/utils/objects.h"
#include "game/level/characters/level_character.h"

namespace game {

bool LevelItem::CanPutInCharacterHand(LevelCharacter& character) {
  bool canPutInHand = true;
  CanPutInCharacterHandAction(character, canPutInHand);
  return canPutInHand;
}

bool LevelItem::TryDropInteractionWithCharacter(LevelCharacter& character) {
  bool didInteract = false;
  TryDropInteractionWithCharacterAction(character, didInteract);
  return didInteract || TryPutInCharacterHand(character);
}

bool LevelItem::TryPutInCharacterHand(LevelCharacter& character) {
  if (!character.GetInteractionHandler().TryPutInHand(*this)) return false;
  SetSortingOrder(SortingOrderType::WithCharacterParent);
  return true;
}

void LevelItem::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  _inCharacter = character;
  _itemOnCharacterType = type;
  if (const auto identity = character.GetPDSceneObject()) _inCharacterSceneGuid = identity->EnsureSceneGuid();
  OnPlacedOnCharacterAction(character, type);
}

void LevelItem::SnapItemToCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  if (SnapItemToCharacterAction(character, type, *this).value_or(false)) return;
  if (!IsInSomeHand(type)) return Utils::LogNoCaseFound("itemOnCharacterType", type, this);
  character.GetInteractionHandler().PutInHand(*this, GetCharacterHandType(type), {.snap = true});
}

void LevelItem::ClearInCharacterData() {
  _inCharacter = nullptr;
  _itemOnCharacterType = ItemOnCharacterType::None;
  _inCharacterSceneGuid.clear();
}

void LevelItem::LeaveCharacterIfOnOne() {
  const Ref<LevelCharacter> character = std::exchange(_inCharacter, nullptr);
  if (!character) return;
  character->RemoveCAHandlersAndUpdateGame(GetObject());
  const Ref<SceneObject> parent = GetObject().GetParent();
  // Such a parent was made only to tie this item to a character's bone.
  if (parent && parent->HasComponent<BoneFollower>() && !parent->HasComponent<PDSceneObject>()) {
    GetObject().SetParent(nullptr);
    WenzoUtils::DestroyGeneric(parent);
  }
  ClearInCharacterData();
}

bool LevelItem::TryRestoreOnCharacter(const LevelItemPD& saved) {
  const Ref<SceneObject> parent = GetObject().GetParent();
  if (!parent) Log::Error("{} parent is null!", GetName());
  const Ref<LevelCharacter> character = parent ? parent->GetComponent<LevelCharacter>() : nullptr;
  if (!character) return false;

  SnapItemToCharacter(*character, saved.itemOnCharacterType);
  // Going into the hand of a flipped character, or onto one, has turned it round, but it was saved as it lay there:
  // the character may have turned since.
  SetFlipped(saved.isFlipped);
  if (!IsInSomeHand(saved.itemOnCharacterType)) return true;
  // During a tap's hop, the position that was saved is the world's.
  if (!saved.isMoving) GetObject().SetLocalPosition3D({saved.position, 0});
  return true;
}

}  // namespace game
