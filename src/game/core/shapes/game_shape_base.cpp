/*
 * Works out a shape's local bounds and touch-test points on first request and keeps them, while
 * world bounds are derived anew on each call. `OnWorldBoundsRequried` comes first there, so that
 * the model's pose can be refreshed before it is read.
 */
#include "game/core/shapes/game_shape_base.h"

#include "game/core/utils/shape_points.h"

namespace game {

Bounds1D GameShapeBase::GetLocalXBounds() {
  if (!_localXBounds) _localXBounds.emplace(GetCShapeModel());
  return *_localXBounds;
}

Bounds1D GameShapeBase::GetWorldXBounds() {
  OnWorldBoundsRequried();
  const CShapeModel& model = GetCShapeModel();
  if (model.worldRotation == 0) {
    const Bounds1D local = GetLocalXBounds();
    return Bounds1D::FromMinMax(local.min + model.worldPosition.x, local.max + model.worldPosition.x);
  }
  // Bounds with no width count as unset, and the width is then worked out from the model.
  if (model.worldBounds.extents.x > 0) return Bounds1D(model.worldBounds);
  if (model.type == CShapeModel::Type::Circle) return Bounds1D(model.GetWorldBox());

  const Vector2 size = GetLocalBounds().GetSize();
  // The width of the upright box around the turned one: 4 by 2 at 90 degrees and scale 1 gives 0 +
  // 2 = 2.
  const float width = std::abs(model.TransformVector({size.x, 0}).x) + std::abs(model.TransformVector({0, size.y}).x);
  return {model.worldPosition.x, width};
}

Bounds GameShapeBase::GetLocalBounds() {
  if (!_localBounds) _localBounds = WenzoUtils::CalculateLocalBoundsFromCShapeModel(GetCShapeModel());
  return *_localBounds;
}

Bounds GameShapeBase::GetWorldBounds() {
  OnWorldBoundsRequried();
  const Bounds local = GetLocalBounds();
  return {local.center + GetWorldPosition(), local.extents};
}

const std::vector<Vector2>& GameShapeBase::GetLocalPointsForTouchTest() {
  if (!_pointsForTouchTest) _pointsForTouchTest = CreateLocalPointsForTouchTest();
  return *_pointsForTouchTest;
}

std::vector<Vector2> GameShapeBase::CreateLocalPointsForTouchTest() {
  return WenzoUtils::CreateLocalPointsForTouchTest(GetCShapeModel());
}

}  // namespace game
