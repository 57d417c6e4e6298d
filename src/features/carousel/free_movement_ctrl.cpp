/*
 * Picks the distance that a carousel moves in a frame: a pending drag step goes first, then an
 * alignment, then a glide. SetMovement stores the input and GetDistance consumes it. A glide that
 * overshoots an end, or slows down in a list that aligns itself, hands over to the alignment.
 */
#include "features/carousel/free_movement_ctrl.h"

namespace mivo {
namespace {

/// The nearest box eases into the middle over this time.
constexpr float kAligningSeconds = 0.25f;

}  // namespace

FreeMovementCtrl::FreeMovementCtrl(Curve releaseCurve, bool toAlign, float overGoingThreshold,
                                   std::function<float()> getAligningDistance,
                                   std::function<ListPositionCtrl::PositionState()> getPositionState)
    : _releasingMovement(std::move(releaseCurve)),
      _aligningMovement(Curve::EaseInOut(0, 0, kAligningSeconds, 1)),
      _toAlign(toAlign),
      _overGoingDistanceThreshold(overGoingThreshold),
      _getAligningDistance(std::move(getAligningDistance)),
      _getPositionState(std::move(getPositionState)) {}

void FreeMovementCtrl::SetMovement(float value, bool isDragging) {
  if (isDragging) {
    _isDragging = true;
    _draggingDistance = value;
    if (!_releasingMovement.IsMovementEnded()) _releasingMovement.EndMovement();
  } else if (_getPositionState() == ListPositionCtrl::PositionState::Middle) {
    _releasingMovement.SetMovement(value);
  } else {
    // A release at an end of the list eases back at once, whatever its speed.
    _aligningMovement.SetMovement(_getAligningDistance());
  }
}

bool FreeMovementCtrl::IsMovementEnded() const {
  return !_isDragging && _aligningMovement.IsMovementEnded() && _releasingMovement.IsMovementEnded();
}

float FreeMovementCtrl::GetDistance(float deltaTime) {
  if (_isDragging) {
    // A drag step is used up by one call, so a resting finger adds no movement.
    _isDragging = false;
    // At an end of a linear list the drag leaves the nearest box at most the threshold past the middle.
    if (!IsGoingTooFar(_draggingDistance)) return _draggingDistance;
    // The excess over the threshold is taken off the step. With an aligning distance of -30, a
    // threshold of 50 and a step of 40, the overshoot is 70, so the step shrinks by 20 to 20.
    const float allowance = _overGoingDistance >= 0 ? _overGoingDistanceThreshold : -_overGoingDistanceThreshold;
    return _draggingDistance - (_overGoingDistance - allowance);
  }
  if (!_aligningMovement.IsMovementEnded()) return _aligningMovement.GetDistance(deltaTime);
  if (_releasingMovement.IsMovementEnded()) return 0;

  const float distance = _releasingMovement.GetDistance(deltaTime);
  if (!NeedToAlign(distance)) return distance;
  // Without this the glide would go on once the alignment ends.
  _releasingMovement.EndMovement();
  _aligningMovement.SetMovement(_getAligningDistance());
  return _aligningMovement.GetDistance(deltaTime);
}

// Leaves the overshoot in _overGoingDistance, which GetDistance reads right after; in the middle
// that field keeps its old value.
bool FreeMovementCtrl::IsGoingTooFar(float distance) {
  if (_getPositionState() == ListPositionCtrl::PositionState::Middle) return false;
  _overGoingDistance = distance - _getAligningDistance();
  return std::abs(_overGoingDistance) > _overGoingDistanceThreshold;
}

bool FreeMovementCtrl::NeedToAlign(float distance) {
  if (IsGoingTooFar(distance)) return true;
  // The speed is that of the glide step just taken, so the releasing movement must be advanced
  // first.
  return _toAlign && std::abs(_releasingMovement.GetLastVelocity()) < _stopVelocityThreshold;
}

}  // namespace mivo
