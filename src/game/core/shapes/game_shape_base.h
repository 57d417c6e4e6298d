#pragma once

#include "game/core/shapes/bounds_1d.h"
#include "game/core/shapes/c_shape_model.h"

namespace game {

/// The bounds and sample points of a shape, for placing things. What is local is worked out once, so a changed outline
/// needs a new one of these.
class GameShapeBase {
 public:
  virtual ~GameShapeBase() = default;

  virtual CShapeModel& GetCShapeModel() = 0;
  Vector2 GetWorldPosition() { return GetCShapeModel().worldPosition; }
  Vector2 GetWorldScale() { return GetCShapeModel().worldScale; }

  virtual Bounds1D GetLocalXBounds();
  /// The world's scale counts only while the shape is rotated.
  virtual Bounds1D GetWorldXBounds();
  virtual Bounds GetLocalBounds();
  /// The local bounds moved into place, neither scaled nor turned.
  virtual Bounds GetWorldBounds();
  const std::vector<Vector2>& GetLocalPointsForTouchTest();

  /// Brings the model's world members up to date.
  virtual void OnWorldBoundsRequried() = 0;

 private:
  virtual std::vector<Vector2> CreateLocalPointsForTouchTest();

  std::optional<Bounds1D> _localXBounds;
  std::optional<Bounds> _localBounds;
  std::optional<std::vector<Vector2>> _pointsForTouchTest;
};

/// Owns a model that belongs to no object. Its user places it in the world.
class GameShapeNoTransform : public GameShapeBase {
 public:
  explicit GameShapeNoTransform(CShapeModel cShapeModel) : _cShapeModel(std::move(cShapeModel)) {}

  CShapeModel& GetCShapeModel() override { return _cShapeModel; }
  void OnWorldBoundsRequried() override {}

 private:
  CShapeModel _cShapeModel;
};

}  // namespace game
