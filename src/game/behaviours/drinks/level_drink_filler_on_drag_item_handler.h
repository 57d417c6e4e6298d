#pragma once

#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"

namespace game {

/// A bottle or a pot that fills the empty cups that it is dragged over.
class LevelDrinkFillerOnDragItemHandler : public LevelDragActionItemHandlerBase<LevelDrinkableWithFillItemHandler> {
  ENGINE_TYPE(LevelDrinkFillerOnDragItemHandler);

 protected:
  void OnTargetEnter(LevelDrinkableWithFillItemHandler& cup) override;

  // Settings
  Color _color = Color::White();
};

}  // namespace game
