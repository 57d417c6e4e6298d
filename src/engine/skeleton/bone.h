#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/skeleton/pose.h"

namespace engine {

/// A joint of one figure, as last posed. Everything is in the space of the skeleton's own object, in world units.
class Bone {
 public:
  const std::string& GetName() const { return _name; }
  int GetIndex() const { return _index; }

  Vector2 GetPosition() const { return _frame.origin; }
  /// Its x axis lies along the bone.
  Matrix GetMatrix() const;
  /// The way it points, in degrees.
  float GetRotation() const;
  /// The lengths of the matrix's axes.
  Vector2 GetScale() const;
  /// What animations do to this bone itself, whatever they do to those above it.
  const BonePose& GetPose() const { return _pose; }

 private:
  friend class Figure;

  std::string _name;
  int _index = 0;
  int _parent = -1;
  Vector2 _offsetFromParent;
  float _restAngle = 0;
  BonePose _pose;
  /// Upright at rest, whichever way the bone points. Pictures and child bones hang on this.
  Matrix _frame;
};

}  // namespace engine
