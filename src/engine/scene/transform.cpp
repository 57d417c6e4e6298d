/*
 * Stores each pose relative to the parent and works out world values by climbing the parents.
 * World setters turn their value into a local one and pass it to the local setter, which marks the
 * whole branch as changed if the value differs. The world matrix is cached, and that mark makes it
 * stale until it is rebuilt. Relinking reads the world pose under the old parent and sets it again
 * under the new one.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/collections.h"

namespace engine {

namespace {

/// Nearly everything turns about z alone. Those angles are simply added, which is quick and exact.
bool IsFlat(Vector3 angles) { return angles.x == 0 && angles.y == 0; }

Vector3 Wrapped(Vector3 angles) { return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)}; }

// The rightmost factor acts first: z, then x, then y. `ToAngles` takes a matrix apart in this same
// order, so the two must change together.
glm::quat ToQuaternion(Vector3 angles) {
  const Vector3 radians = angles * kDegreesToRadians;
  return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

// Inverse of `ToQuaternion`. Within about a quarter degree of x = 90 or -90, y and z turn about
// nearly the same axis and can't be told apart, so z becomes 0 and y takes the whole turn: (90,
// 30, 10) reads back as (90, 20, 0).
Vector3 ToAngles(glm::quat rotation) {
  constexpr float kStraightUp = 0.99999f;
  constexpr float kStepsPerDegree = 1e4f;
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine slightly past 1, where `asin` would give NaN.
  const float sineX = Clamp(-m[2].y, -1.0f, 1.0f);
  const Vector3 radians = std::abs(sineX) < kStraightUp
                              ? Vector3(std::asin(sineX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y))
                              : Vector3(std::asin(sineX), std::atan2(-m[0].z, m[0].x), 0);
  // Rounded, so that what should be no turn does not read back as 359.99997.
  return Wrapped(glm::round(radians * kRadiansToDegrees * kStepsPerDegree) / kStepsPerDegree);
}

/// How a turn looks from outside a parent of this scale: a mirror reverses it.
Vector3 Mirrored(Vector3 angles, Vector3 scale) {
  // With scale (-1, 1, 1), a z angle of 30 becomes -30 and an x angle stays. Signs of 1 and -1
  // undo themselves when applied twice, so reading and setting a world rotation both use this.
  return angles * Vector3(Sign(scale.y) * Sign(scale.z), Sign(scale.x) * Sign(scale.z), Sign(scale.x) * Sign(scale.y));
}

// The fallback also stands in for a quotient that overflows or is NaN, as when the divisor is
// tiny.
float DivideOr(float value, float divisor, float fallback) {
  const float quotient = divisor == 0 ? fallback : value / divisor;
  return std::isfinite(quotient) ? quotient : fallback;
}

Vector3 DivideOr(Vector3 v, Vector3 divisor, Vector3 fallback) {
  return {DivideOr(v.x, divisor.x, fallback.x), DivideOr(v.y, divisor.y, fallback.y),
          DivideOr(v.z, divisor.z, fallback.z)};
}

Matrix RotationMatrix(Vector3 angles) {
  if (!IsFlat(angles)) {
    const glm::mat3 m = glm::mat3_cast(ToQuaternion(angles));
    return {m[0], m[1], m[2], {}};
  }
  if (angles.z == 0) return {};
  // The y axis is the x axis a quarter turn on: (0.6, 0.8) gives (-0.8, 0.6).
  const Vector2 right = Rotated({1, 0}, angles.z);
  return {{right, 0}, {-right.y, right.x, 0}, {0, 0, 1}, {}};
}

}  // namespace

void Transform::SetPosition3D(Vector3 position) {
  SetLocalPosition3D(_parent ? _parent->InverseTransformPoint3D(position) : position);
}

void Transform::SetLocalPosition3D(Vector3 position) {
  // An equal value leaves the cached matrices and the pose versions of the branch alone.
  if (std::exchange(_position, position) != position) MarkChanged();
}

Vector3 Transform::GetRotation3D() const {
  if (!_parent) return _angles;
  const Vector3 outer = _parent->GetRotation3D();
  if (_angles == Vector3()) return outer;
  const Vector3 own = Mirrored(_angles, _parent->GetWorldScale3D());
  // Flat angles add up: a parent at 350 and a child at 20 give 370, wrapped to 10.
  if (outer == Vector3() || (IsFlat(outer) && IsFlat(own))) return Wrapped(outer + own);
  return ToAngles(ToQuaternion(outer) * ToQuaternion(own));
}

void Transform::SetRotation3D(Vector3 degrees) {
  if (!_parent) return SetLocalRotation3D(degrees);
  const Vector3 outer = _parent->GetRotation3D();
  // Takes the parent's turn off again: for 10 under a parent at 350 this gives -340, which the
  // local setter wraps to 20.
  const Vector3 own = outer == Vector3() || (IsFlat(outer) && IsFlat(degrees))
                          ? degrees - outer
                          : ToAngles(glm::conjugate(ToQuaternion(outer)) * ToQuaternion(degrees));
  SetLocalRotation3D(Mirrored(own, _parent->GetWorldScale3D()));
}

void Transform::SetLocalRotation3D(Vector3 degrees) {
  // Wrapped before the comparison, so that 370 in place of 10 is no change.
  degrees = Wrapped(degrees);
  if (std::exchange(_angles, degrees) != degrees) MarkChanged();
}

void Transform::SetLocalScale3D(Vector3 scale) {
  if (std::exchange(_scale, scale) != scale) MarkChanged();
}

// Multiplied axis by axis, without regard to turns in between: (2, 1, 1) over (3, 1, 1) gives (6,
// 1, 1).
Vector3 Transform::GetWorldScale3D() const { return _parent ? _parent->GetWorldScale3D() * _scale : _scale; }

// Undoes the outermost ancestor first, then position, turn and scale here. The dot products with
// the axes reverse the turn. At position 10 with scale 2 and no turn, a world x of 14 becomes 2.
// An axis with zero scale gives 0.
Vector3 Transform::InverseTransformPoint3D(Vector3 world) const {
  const Vector3 offset = (_parent ? _parent->InverseTransformPoint3D(world) : world) - _position;
  const Matrix turn = RotationMatrix(_angles);
  return DivideOr({glm::dot(offset, turn.x), glm::dot(offset, turn.y), glm::dot(offset, turn.z)}, _scale, {});
}

void Transform::CopyLocalPose(const Transform& other) {
  _position = other._position;
  _angles = other._angles;
  _scale = other._scale;
  MarkChanged();
}

void Transform::Link(Transform* parent, bool keepWorldPose) {
  // Must be read before `_parent` changes, since the getters climb through it.
  const Vector3 position = keepWorldPose ? GetPosition3D() : Vector3();
  const Vector3 angles = keepWorldPose ? GetRotation3D() : Vector3();
  const Vector3 scale = keepWorldPose ? GetWorldScale3D() : Vector3();

  if (_parent) RemoveFirst(_parent->_children, this);
  _parent = parent;
  _keptWorldPose = keepWorldPose;
  if (_parent) _parent->_children.push_back(this);
  // Needed even when the setters below follow: if the local values come out the same, they mark
  // nothing, though the new parent may have changed the world matrix.
  MarkChanged();

  if (!keepWorldPose) return;
  SetPosition3D(position);
  SetRotation3D(angles);
  // No scale undoes a parent's zero. Keeping its own lets the object grow back with the parent.
  SetLocalScale3D(_parent ? DivideOr(scale, _parent->GetWorldScale3D(), _scale) : scale);
}

// Goes through the whole branch even where it is already stale, so each descendant's version grows
// with every change above it.
void Transform::MarkChanged() {
  _isWorldStale = true;
  _hasChanged = true;
  ++_poseVersion;
  for (Transform* child : _children) child->MarkChanged();
}

void Transform::RefreshWorldMatrix() const {
  const Matrix turn = RotationMatrix(_angles);
  // Scaling the columns of the turn makes scale act first, then the turn, then the position.
  const Matrix local{turn.x * _scale.x, turn.y * _scale.y, turn.z * _scale.z, _position};
  _world = _parent ? _parent->GetWorldMatrix() * local : local;
  _isWorldStale = false;
}

}  // namespace engine
