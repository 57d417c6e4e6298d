// Being given to a character, and held by one.
#include "framework/utils/logging.h"
#include "game/level/items/level_item.h"

namespace game {

bool LevelItem::CanPutInCharacterHand(LevelCharacter& character) {
  bool canPutInHand = true;
  CanPutInCharacterHandAction(character, canPutInHand);
  return canPutInHand;
}

bool LevelItem::TryDropInteractionWithCharacter(LevelCharacter& character) {
  bool didInteract = false;
  TryDropInteractionWithCharacterAction(character, didInteract);
  return didInteract;
}

void LevelItem::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  _itemOnCharacterType = type;
  OnPlacedOnCharacterAction(character, type);
}

void LevelItem::SnapItemToCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  if (SnapItemToCharacterAction(character, type, *this).value_or(false)) return;
  Utils::LogNoCaseFound("itemOnCharacterType", type, this);
}

void LevelItem::ClearInCharacterData() {
  _inCharacter = nullptr;
  _itemOnCharacterType = ItemOnCharacterType::None;
  _inCharacterSceneGuid.clear();
}

bool LevelItem::TryRestoreOnCharacter(const LevelItemPD&) {
  if (!GetObject().GetParent()) Log::Error("{} parent is null!", GetName());
  return false;
}

}  // namespace game
