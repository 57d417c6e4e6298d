/*
 * Lets the bounds code of its base class work on a touch shape, which it creates early if needed
 * and brings up to date before world bounds are taken.
 */
#pragma once

#include "game/core/shapes/c_shape.h"
#include "game/core/shapes/game_shape_base.h"

namespace game {

/// The bounds of an object's touch shape.
class GameShape : public GameShapeBase {
 public:
  explicit GameShape(CShape& cShape) : _cShape(cShape) { cShape.PerformOnCreateIfNeeded(); }

  Ref<CShape> GetCShape() const { return _cShape; }
  CShapeModel& GetCShapeModel() override { return _cShape->cShapeModel; }
  void OnWorldBoundsRequried() override { _cShape->UpdateTransformDataIfNeeded(); }

 private:
  Ref<CShape> _cShape;
};

}  // namespace game
