/*
 * Matches a material only to a hint target that is a LevelCAItemCraftingHandlerBase and has the
 * same match ID, which on this side is the tool's number.
 */
#include "game/behaviours/crafting/level_craftable_item_handler.h"

#include "game/animations/level_ca_item_crafting_handler_base.h"

namespace game {

REGISTER_COMPONENT(LevelCraftableItemHandler, Component, _craftingType, _sprite);
REGISTER_COMPONENT(LevelCraftingOutcomeItemHandler, Component, _thumbSprite);

bool LevelCraftableItemHandler::IsMatching(const ILevelHintBubbleTarget& other) const {
  return dynamic_cast<const LevelCAItemCraftingHandlerBase*>(&other) && other.GetMatchID() == GetMatchID();
}

}  // namespace game
