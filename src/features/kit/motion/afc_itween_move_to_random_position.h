#pragma once

#include "features/kit/motion/afc_duration_type.h"

namespace mivo {

/// Wanders about where it started: each `MoveTo` picks a point within the ranges around the start and goes there.
/// A template that calls `MoveTo` again when the target is reached keeps it wandering.
class AFCItweenMoveToRandomPosition : public Component {
  ENGINE_TYPE(AFCItweenMoveToRandomPosition);

 public:
  void MoveTo();

 private:
  void OnStart() override;

  // Settings
  AFCDurationType _durationType = AFCDurationType::MoveBySpeed;
  float _time = 1;
  float _speed = 1;
  float _delay = 0;
  bool _islocal = true;
  CallList _onTargetReach;
  float _rangeOnX = 0;
  float _rangeOnY = 0;

  Vector2 _currentPosition;
  Vector3 _newPosition;
};

}  // namespace mivo
