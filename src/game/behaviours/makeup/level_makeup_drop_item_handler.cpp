/*
 * Subscribes to the drop action of the LevelItem beside it and spends that item on the character.
 * Without an item at creation nothing is subscribed, which is why the handler can dereference it
 * unchecked.
 */
#include "game/behaviours/makeup/level_makeup_drop_item_handler.h"

#include "game/behaviours/makeup/makeup.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/characters/level_character.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelMakeupDropItemHandler, Component, _categoryType, _skinName, _color);

void LevelMakeupDropItemHandler::OnCreate() {
  if (const auto item = GetComponent<LevelItem>()) {
    item->TryDropInteractionWithCharacterAction.Add(this, &LevelMakeupDropItemHandler::TryDropInteractionWithCharacter);
  }
}

void LevelMakeupDropItemHandler::TryDropInteractionWithCharacter(LevelCharacter& character, bool& didInteract) {
  LevelItem& item = *GetComponent<LevelItem>();
  // A listener that already handled the drop has set didInteract; setting it here tells the later
  // ones.
  if (didInteract || !LevelUtils::CanItemInteractWithConsumer(item, character)) return;
  didInteract = true;
  PutOnMakeup(character, _categoryType, _skinName, _color);
  // The effect needs the item's renderer, so it starts before the item is destroyed.
  WenzoUtils::PlayVanishEffect(*item.GetMyRenderer(), {.color = _color, .isSourceDestroyed = true});
  LevelUtils::DestroyLevelItem(item, true);
}

}  // namespace game
