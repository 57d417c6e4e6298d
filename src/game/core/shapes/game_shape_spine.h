#pragma once

#include "game/core/shapes/game_shape.h"

namespace game {

/// The bounds of a touch shape that follows a skeleton. Its owner reports the corners as they move.
class GameShapeSpine : public GameShape {
 public:
  GameShapeSpine(SceneObject& root, CShape& cShape, Vector2 cShapeMin, Vector2 cShapeMax);

  void SetCShapeMinMax(Vector2 min, Vector2 max);

  Bounds1D GetLocalXBounds() override;
  /// Centred on the root.
  Bounds1D GetWorldXBounds() override;
  /// These two always reach to the root.
  Bounds GetLocalBounds() override;
  Bounds GetWorldBounds() override;

 private:
  std::vector<Vector2> CreateLocalPointsForTouchTest() override { return {Vector2()}; }

  Ref<SceneObject> _root;
  Vector2 _cShapeMin;
  Vector2 _cShapeMax;
};

}  // namespace game
