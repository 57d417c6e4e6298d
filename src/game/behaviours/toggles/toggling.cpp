/*
 * Picks the next state of a toggle, and rebuilds a touch shape that is made from a sprite's
 * outline.
 */
#include "game/behaviours/toggles/toggling.h"

#include "game/core/shapes/c_shape.h"

namespace game {

int PickNextToggleIndex(int current, int count, bool isRandom) {
  const int picked = isRandom ? Random::Range(0, count) : current;
  // With 3 states, drawing 2 while at 2 gives 3 % 3 = 0. `count` must be above zero.
  return (picked == current ? picked + 1 : picked) % count;
}

void RefreshSpriteShape(const SceneObject& object) {
  const auto shape = object.GetComponent<CShape>();
  if (shape && shape->cShapeModel.type == CShapeModel::Type::SpritePhysicsShapePolygon) shape->Init();
}

}  // namespace game
