/*
 * Adds an eatable handler to its own object when food lands in its drop area, and removes it once
 * no food is left inside. Drops and pick-ups drive this during play. After the level's init, the
 * same drop rule runs once on what already lies inside.
 */
#include "game/content/ice_cream/level_ice_cream_cup_item_handler.h"

#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelIceCreamCupItemHandler, Component, _dropArea);

void LevelIceCreamCupItemHandler::OnCreate() {
  _dropArea->OnItemEndDropAction.Add(this, &LevelIceCreamCupItemHandler::OnItemEndDrop);
  _dropArea->OnItemPickUpAction.Add(this, &LevelIceCreamCupItemHandler::OnItemPickUp);
  LevelManager::OnPostInitAction.Add(this, &LevelIceCreamCupItemHandler::CheckIfIsEatableOnSceneStart);
}

void LevelIceCreamCupItemHandler::OnItemEndDrop(LevelItem& item) {
  // A second piece of food adds no second handler, and an item that has no eatable handler itself
  // changes nothing.
  if (HasComponent<LevelEatableItemHandler>() || !item.HasComponent<LevelEatableItemHandler>()) return;
  GetObject().AddComponent<LevelEatableItemHandler>();
}

// What was lifted out has already left the cup, so any food still inside keeps it edible.
void LevelIceCreamCupItemHandler::OnItemPickUp(LevelItem&) {
  if (!_dropArea->GetComponentsInChildren<LevelEatableItemHandler>().empty()) return;
  StopBeingEatable();
}

void LevelIceCreamCupItemHandler::CheckIfIsEatableOnSceneStart() {
  if (const Ref<LevelItem> item = _dropArea->GetFirstChildItem()) return OnItemEndDrop(*item);
  // Reached when no item was found inside, so a handler the object already carries at the start
  // goes.
  StopBeingEatable();
}

void LevelIceCreamCupItemHandler::StopBeingEatable() {
  if (const Ref<LevelEatableItemHandler> eatable = GetComponent<LevelEatableItemHandler>()) eatable->Destroy();
}

}  // namespace game
