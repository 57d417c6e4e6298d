/*
 * Connects an item's drop and landing events to drinking. A drop on a character and a drop on
 * another consumer pass the same gate, CanBeDrinked with no interaction so far, and each ends in a
 * TryDrink whose answer goes back through didInteract. While active, the handler is also in the
 * shared consumer list, where it answers for entity, shape and sorting with those of its item.
 */
#include "game/behaviours/drinks/level_drinkable_item_handler.h"

#include "game/animations/handlers/food_handlers.h"
#include "game/core/game_info.h"
#include "game/level/characters/level_character.h"
#include "game/level/queries/level_consumers.h"

namespace game {

REGISTER_COMPONENT(LevelDrinkableItemHandler, LevelDragActionItemHandlerCore);

void LevelDrinkableItemHandler::OnCreate() {
  LevelDragActionItemHandlerCore::OnCreate();
  LevelItem& item = GetMyLevelItem();
  item.TryDropInteractionWithCharacterAction.Add(this, &LevelDrinkableItemHandler::TryDropInteractionWithCharacter);
  item.TryDropInteractionAction.Add(this, &LevelDrinkableItemHandler::TryDropInteraction);
  item.OnEndLandAction.Add(this, &LevelDrinkableItemHandler::OnItemLand);
  // An object that already carries a LevelCAHandlerBase keeps it; the default one is added only in
  // its absence.
  if (GameInfo::IsUsingAvatarSpineSystem && !HasComponent<LevelCAHandlerBase>()) {
    GetObject().AddComponent<LevelCADrinkableItemHandler>();
  }
}

void LevelDrinkableItemHandler::OnActivate() { LevelConsumers::List.push_back(this); }

void LevelDrinkableItemHandler::OnDeactivate() { RemoveFirst(*LevelConsumers::List, this); }

Ref<ILevelEntity> LevelDrinkableItemHandler::GetEntity() const { return GetMyLevelItem(); }

const Shared<GameShape>& LevelDrinkableItemHandler::GetGameShape() const { return GetMyLevelItem().GetMyGameShape(); }

Ref<SortingElement> LevelDrinkableItemHandler::GetSortingElement() const {
  return GetMyLevelItem().GetSortingElement();
}

void LevelDrinkableItemHandler::TryDropInteractionWithCharacter(LevelCharacter& character, bool& didInteract) {
  if (didInteract || !CanBeDrinked()) return;
  // The callback is how a sip reaches the drink: OnBeginSip is empty here, and a cup overrides it
  // to start emptying.
  didInteract = character.GetInteractionHandler().TryDrink(
      GetMyLevelItem(), Callback<float>(this, &LevelDrinkableItemHandler::OnBeginSip));
}

void LevelDrinkableItemHandler::TryDropInteraction(ILevelConsumer& consumer, bool& didInteract) {
  if (didInteract || !CanBeDrinked()) return;
  if (auto* drinker = dynamic_cast<ILevelDrinker*>(&consumer)) didInteract = drinker->TryDrink(*this);
}

}  // namespace game
