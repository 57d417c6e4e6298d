#pragma once

#include "game/level/areas/drop/level_kitchen_drop_areas.h"

namespace game {

/// The top of a cone, which takes one scoop, or another cone that sinks into it.
class LevelIceCreamConeDropArea : public LevelSingleItemFoodOnlyDropArea {
  ENGINE_TYPE(LevelIceCreamConeDropArea);

 public:
  /// How far a cone sits down into the one under it.
  static constexpr float CONE_DEPTH = 0.285f;

  bool CanConsumeItem(LevelItem& item) override;
  Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) override;
};

/// A holder for one popcorn cup, or one piece of food.
class LevelPopcornCupDropArea : public LevelSingleItemFoodOnlyDropArea {
  ENGINE_TYPE(LevelPopcornCupDropArea);

 public:
  static constexpr Vector2 CUP_OFFSET{-0.015f, -0.425f};

  bool CanConsumeItem(LevelItem& item) override;
  Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) override;
};

}  // namespace game
