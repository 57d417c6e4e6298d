#pragma once

#include "game/behaviours/drinks/level_drinkable_item_handler.h"

namespace game {

class LevelFoldableItem;

/// A thermos, which can be drunk from only with its cap off.
class LevelDrinkableThermosItemHandler : public LevelDrinkableItemHandler {
  ENGINE_TYPE(LevelDrinkableThermosItemHandler);

 public:
  bool CanBeDrinked() const override;

 private:
  // Settings
  /// Folded is with its cap on.
  Ref<LevelFoldableItem> _thermos;
};

}  // namespace game
