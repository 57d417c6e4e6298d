#pragma once

#include "game/game.h"

namespace game {

class CShape;

/// Names the shape with which an item has to touch a drop area, in place of a circle around its foot.
class LevelItemTouchShapeOverride : public Component {
  ENGINE_TYPE(LevelItemTouchShapeOverride);

 public:
  Ref<CShape> GetCShape() const;

 private:
  // Settings
  /// The first on the object or below it, unless it is set.
  Ref<CShape> _cShape;
};

}  // namespace game
