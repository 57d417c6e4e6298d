#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The pose of a scene object. The game is flat, so the plain functions work in x and y and leave the depth alone;
/// those ending in 3D reach it. Angles are degrees, anticlockwise, and read back from 0 up to 360.
class Transform {
 public:
  Vector2 GetPosition() const { return GetPosition3D(); }
  Vector3 GetPosition3D() const { return GetWorldMatrix().origin; }
  void SetPosition(Vector2 position) { SetPosition3D({position, GetPosition3D().z}); }
  void SetPosition3D(Vector3 position);
  void SetX(float x) { SetPosition({x, GetPosition().y}); }
  void SetY(float y) { SetPosition({GetPosition().x, y}); }
  void Translate(Vector2 offset) { SetPosition(GetPosition() + offset); }

  Vector2 GetLocalPosition() const { return _position; }
  Vector3 GetLocalPosition3D() const { return _position; }
  void SetLocalPosition(Vector2 position) { SetLocalPosition3D({position, _position.z}); }
  void SetLocalPosition3D(Vector3 position);
  void SetLocalX(float x) { SetLocalPosition({x, _position.y}); }
  void SetLocalY(float y) { SetLocalPosition({_position.x, y}); }

  /// Setting one of these leaves no turn about the other two axes.
  float GetRotation() const { return GetRotation3D().z; }
  void SetRotation(float degrees) { SetRotation3D({0, 0, degrees}); }
  float GetLocalRotation() const { return _angles.z; }
  void SetLocalRotation(float degrees) { SetLocalRotation3D({0, 0, degrees}); }

  /// Euler angles, applied in the order z, x, y.
  Vector3 GetRotation3D() const;
  void SetRotation3D(Vector3 degrees);
  Vector3 GetLocalRotation3D() const { return _angles; }
  void SetLocalRotation3D(Vector3 degrees);

  Vector2 GetLocalScale() const { return _scale; }
  Vector3 GetLocalScale3D() const { return _scale; }
  void SetLocalScale(Vector2 scale) { SetLocalScale3D({scale, _scale.z}); }
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
  void SetLocalScale3D(Vector3 scale);
  /// The product of the scales up the hierarchy, with their signs.
  Vector2 GetWorldScale() const { return GetWorldScale3D(); }
  Vector3 GetWorldScale3D() const;

  const Matrix& GetWorldMatrix() const {
    if (_isWorldStale) RefreshWorldMatrix();
    return _world;
  }
  Vector2 TransformPoint(Vector2 local) const { return GetWorldMatrix().TransformPoint(local); }
  Vector2 TransformVector(Vector2 local) const { return GetWorldMatrix().TransformVector(local); }
  /// An axis that is scaled to nothing gives 0.
  Vector2 InverseTransformPoint(Vector2 world) const { return InverseTransformPoint3D({world, GetPosition3D().z}); }
  Vector2 InverseTransformVector(Vector2 world) const { return InverseTransformPoint(world + GetPosition()); }
  Vector3 InverseTransformPoint3D(Vector3 world) const;

  /// Set at first, and by any change to this pose or an ancestor's, until its user clears it.
  bool HasChanged() const { return _hasChanged; }
  void SetChanged(bool hasChanged) { _hasChanged = hasChanged; }
  /// Grows with every such change, for caches that must not touch the flag.
  uint32_t GetPoseVersion() const { return _poseVersion; }
  /// Whether the latest change of parent left it where it was in the world.
  bool KeptWorldPose() const { return _keptWorldPose; }

 protected:
  Transform() = default;
  ~Transform() = default;

  void CopyLocalPose(const Transform& other);
  /// Moves this to the end of another's children, or out of any.
  void Link(Transform* parent, bool keepWorldPose);

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;

 private:
  void MarkChanged();
  void RefreshWorldMatrix() const;

  Vector3 _position;
  Vector3 _angles;
  Vector3 _scale{1, 1, 1};
  mutable Matrix _world;
  mutable bool _isWorldStale = true;
  bool _hasChanged = true;
  bool _keptWorldPose = false;
  uint32_t _poseVersion = 1;
};

}  // namespace engine
