#pragma once

#include "framework/mivo.h"

namespace mivo {

/// A curve that is walked through once, frame by frame. A new one counts as finished until it is reset.
class DeltaTimeCurve {
 public:
  explicit DeltaTimeCurve(Curve curve);

  void Reset() { _timePassed = 0; }
  bool IsTimeOut() const { return _timePassed > _timeTotal; }
  /// Moves on by the frame time and gives the value there.
  float Evaluate(float deltaTime);
  float CurrentEvaluate() const { return _curve.Evaluate(_timePassed); }
  /// The time of the last key.
  float GetTimeTotal() const { return _timeTotal; }
  /// The value of the last key, where it holds.
  float GetEndValue() const { return _curve.Evaluate(_timeTotal); }

 private:
  Curve _curve;
  float _timeTotal;
  float _timePassed;
};

/// A speed that a curve scales down over time, as a list glides after a flick.
class VelocityMovement {
 public:
  explicit VelocityMovement(Curve velocityFactorCurve) : _velocityFactorCurve(std::move(velocityFactorCurve)) {}

  void SetMovement(float baseVelocity);
  /// The distance that the speed covers in this frame.
  float GetDistance(float deltaTime);
  void EndMovement();
  bool IsMovementEnded() const { return _velocityFactorCurve.IsTimeOut(); }
  /// The speed of the last frame, or the starting one.
  float GetLastVelocity() const { return _lastVelocity; }

 private:
  DeltaTimeCurve _velocityFactorCurve;
  float _baseVelocity = 0;
  float _lastVelocity = 0;
};

/// A distance that is covered along a curve of the share done over time. A curve may end below 1, so that a distance
/// is asked for in larger units than it covers.
class DistanceMovement {
 public:
  explicit DistanceMovement(Curve distanceFactorCurve) : _distanceFactorCurve(std::move(distanceFactorCurve)) {}

  void SetMovement(float distanceTotal);
  /// The part of the distance that falls in this frame.
  float GetDistance(float deltaTime);
  void EndMovement();
  bool IsMovementEnded() const { return _distanceFactorCurve.IsTimeOut(); }
  /// What is left of the distance that was set, in the same measure: none once it has ended.
  float GetDistanceRemaining() const;

 private:
  DeltaTimeCurve _distanceFactorCurve;
  float _distanceTotal = 0;
  float _lastDistance = 0;
};

}  // namespace mivo
