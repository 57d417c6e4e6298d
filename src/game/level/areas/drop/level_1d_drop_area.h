#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// Things stand in one row, at the height of its object.
class Level1DDropArea : public LevelDropArea {
  ENGINE_TYPE(Level1DDropArea);

 public:
  Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) override;
  bool HasSpecialItemPosition() const override { return true; }
};

/// A row in which things may cover each other.
class LevelAllowOverlap1DDropArea : public Level1DDropArea {
  ENGINE_TYPE(LevelAllowOverlap1DDropArea);

 public:
  bool ShouldAllowOverlappingItems() const override { return true; }
};

}  // namespace game
