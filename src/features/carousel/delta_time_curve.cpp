/*
 * Steps curves by frame time and turns their values into distances. SetMovement restarts a
 * movement, and GetDistance belongs in a frame once, since every call moves the time on.
 */
#include "features/carousel/delta_time_curve.h"

namespace mivo {

// Starting past the last key makes IsTimeOut true, also for a curve without keys, where 1 is
// compared with 0.
DeltaTimeCurve::DeltaTimeCurve(Curve curve)
    : _curve(std::move(curve)),
      _timeTotal(_curve.keys.empty() ? 0 : _curve.keys.back().time),
      _timePassed(_timeTotal + 1) {}

float DeltaTimeCurve::Evaluate(float deltaTime) {
  _timePassed += deltaTime;
  return _curve.Evaluate(_timePassed);
}

void VelocityMovement::SetMovement(float baseVelocity) {
  _velocityFactorCurve.Reset();
  _baseVelocity = baseVelocity;
  _lastVelocity = _velocityFactorCurve.CurrentEvaluate() * baseVelocity;
}

float VelocityMovement::GetDistance(float deltaTime) {
  _lastVelocity = _velocityFactorCurve.Evaluate(deltaTime) * _baseVelocity;
  return _lastVelocity * deltaTime;
}

void VelocityMovement::EndMovement() { _velocityFactorCurve.Evaluate(_velocityFactorCurve.GetTimeTotal()); }

void DistanceMovement::SetMovement(float distanceTotal) {
  _distanceFactorCurve.Reset();
  _distanceTotal = distanceTotal;
  _lastDistance = 0;
}

float DistanceMovement::GetDistance(float deltaTime) {
  const float current = _distanceTotal * _distanceFactorCurve.Evaluate(deltaTime);
  // Only the growth since the last call is returned: for a total of 100, factors of 0.3 and then
  // 0.5 give 30 and then 20.
  return current - std::exchange(_lastDistance, current);
}

float DistanceMovement::GetDistanceRemaining() const {
  if (IsMovementEnded()) return 0;
  // What is left to cover, in the units that it was asked for.
  const float endFactor = _distanceFactorCurve.GetEndValue();
  // With a total of 100 and an end factor of 0.5, 20 covered count as 40 asked for, which leaves
  // 60.
  return endFactor == 0 ? _distanceTotal - _lastDistance : _distanceTotal - _lastDistance / endFactor;
}

void DistanceMovement::EndMovement() {
  _distanceFactorCurve.Evaluate(_distanceFactorCurve.GetTimeTotal());
  _lastDistance = _distanceTotal;
}

}  // namespace mivo
