#pragma once

#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"

namespace game {

/// What a jug holds. It is filled as a cup is, and nobody drinks from it.
class LevelJugDrinkable : public LevelDrinkableWithFillItemHandler {
  ENGINE_TYPE(LevelJugDrinkable);

 public:
  bool CanBeDrinked() const override { return false; }
  float GetEmptyLiquidYPosition() const override { return _emptyLiquidYPosition; }

 private:
  // Settings
  float _emptyLiquidYPosition = 0;
};

}  // namespace game
