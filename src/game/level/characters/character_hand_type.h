/*
 * Maps between a character's hands and the places where an item can sit on a character. Both
 * directions give None for whatever has no counterpart, so a place other than the two hands turns
 * into None, and the test for "in a hand" rests on that.
 */
#pragma once

#include "game/core/persistence/records/item_records.h"

namespace game {

/// Left is the screen's left, unless the character is flipped.
ENGINE_ENUM(CharacterHandType, None, LeftHand, RightHand);

constexpr ItemOnCharacterType GetItemOnCharacterType(CharacterHandType hand) {
  if (hand == CharacterHandType::LeftHand) return ItemOnCharacterType::LeftHand;
  return hand == CharacterHandType::RightHand ? ItemOnCharacterType::RightHand : ItemOnCharacterType::None;
}

constexpr CharacterHandType GetCharacterHandType(ItemOnCharacterType type) {
  if (type == ItemOnCharacterType::LeftHand) return CharacterHandType::LeftHand;
  return type == ItemOnCharacterType::RightHand ? CharacterHandType::RightHand : CharacterHandType::None;
}

constexpr bool IsInSomeHand(ItemOnCharacterType type) { return GetCharacterHandType(type) != CharacterHandType::None; }

}  // namespace game
