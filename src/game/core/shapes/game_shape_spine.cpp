/*
 * Works out bounds from two corners that SetCShapeMinMax replaces, calling OnWorldBoundsRequried
 * before each read of them, so no result is kept here.
 */
#include "game/core/shapes/game_shape_spine.h"

namespace game {

GameShapeSpine::GameShapeSpine(SceneObject& root, CShape& cShape, Vector2 cShapeMin, Vector2 cShapeMax)
    : GameShape(cShape), _root(root), _cShapeMin(cShapeMin), _cShapeMax(cShapeMax) {}

void GameShapeSpine::SetCShapeMinMax(Vector2 min, Vector2 max) {
  _cShapeMin = min;
  _cShapeMax = max;
}

Bounds1D GameShapeSpine::GetLocalXBounds() {
  OnWorldBoundsRequried();
  return Bounds1D::FromMinMax(_cShapeMin.x, _cShapeMax.x);
}

Bounds1D GameShapeSpine::GetWorldXBounds() { return {_root->GetPosition().x, GetLocalXBounds().GetSize()}; }

Bounds GameShapeSpine::GetLocalBounds() {
  OnWorldBoundsRequried();
  // The origin stands for the root and is taken in: corners (1, 2) and (3, 4) give bounds from (0,
  // 0) to (3, 4).
  return Bounds::FromMinMax(Min(_cShapeMin, {}), Max(_cShapeMax, {}));
}

Bounds GameShapeSpine::GetWorldBounds() {
  const Bounds local = GetLocalBounds();
  return {local.center + _root->GetPosition(), local.extents};
}

}  // namespace game
