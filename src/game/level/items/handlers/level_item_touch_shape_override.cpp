/*
 * Gives the shape that was set, or else searches the object and its children on each call.
 */
#include "game/level/items/handlers/level_item_touch_shape_override.h"

#include "game/core/shapes/c_shape.h"

namespace game {

REGISTER_COMPONENT(LevelItemTouchShapeOverride, Component, _cShape);

Ref<CShape> LevelItemTouchShapeOverride::GetCShape() const {
  return _cShape ? _cShape : GetComponentInChildren<CShape>();
}

}  // namespace game
