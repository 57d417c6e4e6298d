/*
 * Lets an item be worn by attaching it to a character's root bone. It hooks into two events of the
 * item: a drop on a character, which must pass a check and moves the item over, and a snap, which
 * puts it in place directly. Both end in `PutOnCharacter`.
 */
#include "game/behaviours/wearables/level_character_attachment_item_handler.h"

#include "game/level/characters/level_character.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelCharacterAttachmentItemHandler, Component);

void LevelCharacterAttachmentItemHandler::OnCreate() {
  _levelItem = GetComponent<LevelItem>();
  _levelItem->TryDropInteractionWithCharacterAction.Add(
      this, &LevelCharacterAttachmentItemHandler::TryDropInteractionWithCharacter);
  _levelItem->SnapItemToCharacterAction.Add(this, [this](LevelCharacter& character, ItemOnCharacterType, LevelItem&) {
    PutOnCharacter(character, true);
    return true;
  });
}

void LevelCharacterAttachmentItemHandler::TryDropInteractionWithCharacter(LevelCharacter& character,
                                                                          bool& didInteract) {
  // `didInteract` is both input and output: if it is already true, the drop is taken and this
  // handler stays out.
  if (didInteract || !LevelUtils::CanItemInteractWithConsumer(*_levelItem, character)) return;
  PutOnCharacter(character, false);
  didInteract = true;
}

void LevelCharacterAttachmentItemHandler::PutOnCharacter(LevelCharacter& character, bool snap) {
  // The item first turns the way the character faces, and is then fastened. It follows the bone
  // without taking on its scale.
  _levelItem->SetFlipped(character.IsFlipped());
  character.GetInteractionHandler().PutInBone(*_levelItem, "root", ItemOnCharacterType::Root, _follower,
                                              {.snap = snap, .followScale = false});
}

}  // namespace game
