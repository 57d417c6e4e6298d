/*
 * Admits marked food to a full jug, and has the marker component start bobbing when the food is
 * dropped and stop when it is picked up.
 */
#include "game/behaviours/drinks/jug/level_jug_drop_area.h"

#include "game/behaviours/drinks/jug/level_jug_drinkable.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelCanBeDroppedInAJugItemHandler, Component);
REGISTER_COMPONENT(LevelJugDropArea, LevelSingleItemFoodOnlyDropArea, _jugDrinkable);

namespace {
constexpr float kBobHeight = 0.05f;
constexpr float kBobSeconds = 1;
}  // namespace

void LevelCanBeDroppedInAJugItemHandler::Animate(bool isBobbing) {
  // Ends the earlier bob first, so two tweens never move the same food.
  _bob.Cancel();
  // The present height is the lowest point: food at 0.2 bobs between 0.2 and 0.25.
  if (isBobbing) _bob = Tween::MoveLocalY(this, GetObject().GetLocalPosition().y + kBobHeight, kBobSeconds).PingPong();
}

void LevelJugDropArea::OnCreate() {
  LevelSingleItemFoodOnlyDropArea::OnCreate();
  if (!_jugDrinkable) _jugDrinkable = GetComponentInParent<LevelJugDrinkable>();
}

bool LevelJugDropArea::CanConsumeItem(LevelItem& item) {
  // All three must hold, so marked food is turned away once the jug is no longer full.
  return LevelSingleItemFoodOnlyDropArea::CanConsumeItem(item) && _jugDrinkable->IsFull() &&
         item.HasComponent<LevelCanBeDroppedInAJugItemHandler>();
}

void LevelJugDropArea::OnItemEndDrop(LevelItem& item) {
  LevelSingleItemFoodOnlyDropArea::OnItemEndDrop(item);
  // An item without the marker is still dropped by the base class, and just does not bob.
  if (const auto food = item.GetComponent<LevelCanBeDroppedInAJugItemHandler>()) food->Animate(true);
}

void LevelJugDropArea::OnItemPickUp(LevelItem& item) {
  LevelSingleItemFoodOnlyDropArea::OnItemPickUp(item);
  if (const auto food = item.GetComponent<LevelCanBeDroppedInAJugItemHandler>()) food->Animate(false);
}

}  // namespace game
