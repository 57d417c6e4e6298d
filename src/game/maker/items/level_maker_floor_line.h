#pragma once

#include "game/game.h"

namespace game {

class CShape;

/// The strips at the foot of a room's walls, on which the pieces that stand against a wall are put.
class LevelMakerFloorLine : public Component {
  ENGINE_TYPE(LevelMakerFloorLine);

 public:
  /// Where a piece of that width, whose footprint is that high, stands on the nearest strip that it fits on; the point
  /// itself when none is wide enough.
  Vector2 GetProperPosition(Vector2 point, float width, float floorAreaHeight) const;

 private:
  // Settings
  /// Boxes.
  std::vector<Ref<CShape>> _lines;
};

}  // namespace game
