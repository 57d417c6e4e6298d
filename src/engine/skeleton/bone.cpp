/*
 * Works out a bone's matrix, direction and scale from the frame its figure last set.
 */
#include "engine/skeleton/bone.h"

namespace engine {

Matrix Bone::GetMatrix() const {
  // The frame ignores which way the bone points, so the rest angle is turned in here.
  return _frame * Matrix{{Rotated({1, 0}, _restAngle), 0}, {Rotated({0, 1}, _restAngle), 0}, {0, 0, 1}, {}};
}

float Bone::GetRotation() const {
  const Vector3 direction = GetMatrix().x;
  return std::atan2(direction.y, direction.x) * kRadiansToDegrees;
}

Vector2 Bone::GetScale() const {
  const Matrix matrix = GetMatrix();
  return {Length(matrix.x), Length(matrix.y)};
}

}  // namespace engine
