#pragma once

#include "game/animations/handlers/held_item_handler.h"

namespace game {

/// Something that is tasted, checked, smelled and dropped.
class LevelCAFoodHandlerBase : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCAFoodHandlerBase);

 public:
  void OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) override;

 protected:
  LevelCAFoodHandlerBase(std::string_view folder, std::string tastingEntry);
};

/// A drink adds this to itself, unless it has a handler.
class LevelCADrinkableItemHandler : public LevelCAFoodHandlerBase {
  ENGINE_TYPE(LevelCADrinkableItemHandler);

 public:
  LevelCADrinkableItemHandler() : LevelCAFoodHandlerBase("Drinkables", "Drinks_And_Enjoys") {}
};

/// Food adds this to itself, unless it has a handler.
class LevelCAEatableItemHandler : public LevelCAFoodHandlerBase {
  ENGINE_TYPE(LevelCAEatableItemHandler);

 public:
  LevelCAEatableItemHandler() : LevelCAFoodHandlerBase("Edibles", "Tastes_And_Enjoys") {}
};

}  // namespace game
