/*
 * Reduces a shape to the stretch it covers on the x axis, and widens a stretch to take in points
 * or other stretches.
 */
#include "game/core/shapes/bounds_1d.h"

#include "game/core/shapes/c_shape_model.h"

namespace game {

Bounds1D::Bounds1D(const CShapeModel& cShapeModel) {
  if (!cShapeModel.HasPoints()) {
    Log::Error("points is null!");
    return;
  }
  if (cShapeModel.type == CShapeModel::Type::Circle) {
    *this = {cShapeModel.offset.x, 2 * cShapeModel.radius};
    return;
  }
  // Starts from a real point, as a start at 0 would stretch a shape from 3 to 5 down to 0.
  min = max = cShapeModel.GetPoints().front().front().x;
  for (const CShapeModel::Path& path : cShapeModel.GetPoints()) {
    for (const Vector2 point : path) Encapsulate(point.x);
  }
  // The radius is added at both ends: points from 1 to 3 with radius 0.5 give 0.5 to 3.5.
  if (cShapeModel.type == CShapeModel::Type::Capsule) SetSize(GetSize() + 2 * cShapeModel.radius);
}

Bounds1D Bounds1D::FromMinMax(float min, float max) {
  Bounds1D bounds;
  bounds.min = min;
  bounds.max = max;
  return bounds;
}

void Bounds1D::Encapsulate(float point) {
  min = std::min(min, point);
  max = std::max(max, point);
}

void Bounds1D::Encapsulate(const Bounds1D& bounds) {
  Encapsulate(bounds.min);
  Encapsulate(bounds.max);
}

}  // namespace game
