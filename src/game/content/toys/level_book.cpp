/*
 * Swaps one sprite renderer between two pictures: closed as a drag begins, open once placed on a
 * character.
 */
#include "game/content/toys/level_book.h"

#include "engine/render/sprite_renderer.h"

namespace game {

REGISTER_COMPONENT(LevelBook, LevelItem, _closedSprite, _openSprite);

void LevelBook::OnCreate() {
  LevelItem::OnCreate();
  _spriteRenderer = GetComponentInChildren<SpriteRenderer>(Include::Inactive);
}

void LevelBook::OnBeginDragInternal(const PointerEvent& event) {
  _spriteRenderer->SetSprite(_closedSprite);
  LevelItem::OnBeginDragInternal(event);
}

void LevelBook::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  LevelItem::OnPlacedOnCharacter(character, type);
  // With other items lying on it, the book keeps the picture it has.
  if (!HasLevelItemsOnSelf()) _spriteRenderer->SetSprite(_openSprite);
}

}  // namespace game
