#pragma once

#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace game {

/// A surface for food only.
class LevelFoodOnlyDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelFoodOnlyDropArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

/// A place for one piece of food.
class LevelSingleItemFoodOnlyDropArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelSingleItemFoodOnlyDropArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

/// A place for one cup, or anything else that can be filled.
class LevelDrinkableWithFillOnlyDropArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelDrinkableWithFillOnlyDropArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

}  // namespace game
