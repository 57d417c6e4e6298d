/*
 * Compares two pointer positions during a drag and flips the item by the sign of the difference.
 */
#include "game/level/items/handlers/level_flippable_item_handler.h"

#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelFlippableItemHandler, Component, _allowFlipWhileDragging, _dragFlipXDelta);

void LevelFlippableItemHandler::OnCreate() { _levelItem = GetComponent<LevelItem>(); }

void LevelFlippableItemHandler::OnItemSyncPosition(float pointerX, float lastPointerX) {
  const float travel = pointerX - lastPointerX;
  // With a threshold of 0.3, going from 1 to 1.5 flips it, while 1 to 1.2 keeps its present side.
  if (_allowFlipWhileDragging && std::abs(travel) > _dragFlipXDelta) _levelItem->SetFlipped(travel > 0);
}

}  // namespace game
