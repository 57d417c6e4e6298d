#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// A slope or a curved shelf. Things stand on the line of the `EdgeCollider` on its object.
class LevelFreeFormDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelFreeFormDropArea);

 public:
  Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) override;
  void OverrideItemLandDestination(LevelItem& item, Vector2& destination) override;
  bool HasSpecialItemPosition() const override { return true; }

 protected:
  void OnCreate() override;
  Bounds1D GetWorldXBoundsForItemPositionCalculation() const override;

 private:
  /// In the object's space.
  std::vector<Vector2> _points;
};

}  // namespace game
