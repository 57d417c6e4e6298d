#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// The ground of a level, which takes everything.
class LevelFloorArea : public LevelDropArea {
  ENGINE_TYPE(LevelFloorArea);

 public:
  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelFloorArea>>> FloorList;
  /// The one whose outline is nearest. Null, and logged, in a level without a floor.
  static Ref<LevelFloorArea> GetClosesetFloor(Vector2 point);

  bool CanConsumeCharacters() const override { return true; }
  /// A grid of points on it, a unit apart; given a point, sorted with the nearest first.
  const std::vector<Vector2>& GetPointsOnArea(std::optional<Vector2> sortToPoint = {});

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  std::vector<Vector2> _pointsOnArea;
};

}  // namespace game
