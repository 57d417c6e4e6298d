/*
 * While a character wears the item, IsFlying overrides what that character does on a drop, and the
 * stored wearer shows which registration has to be undone.
 */
#include "game/behaviours/drag_actions/rides/level_drag_action_jet_pack_item_handler.h"

#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelDragActionJetPackItemHandler, LevelItem);

void LevelDragActionJetPackItemHandler::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  LevelItem::OnPlacedOnCharacter(character, type);
  // Releases an earlier wearer before the new one is stored, or its override would stay behind.
  StopFlying();
  _character = character;
  character.OverrideOnDropBehaviorAction.Add(this, &LevelDragActionJetPackItemHandler::IsFlying);
}

/// Every way off a character leads through here, a drag among them.
void LevelDragActionJetPackItemHandler::DetachFromParentIfExists(bool callDetachEvent) {
  LevelItem::DetachFromParentIfExists(callDetachEvent);
  StopFlying();
}

void LevelDragActionJetPackItemHandler::StopFlying() {
  // The field is emptied first, so a repeated call finds null and does nothing.
  if (const auto wearer = std::exchange(_character, nullptr)) wearer->OverrideOnDropBehaviorAction.Remove(this);
}

}  // namespace game
