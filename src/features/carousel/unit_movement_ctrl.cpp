/*
 * Moves a list by requested distances with two movements, of which a bounce goes first: while it
 * runs, new requests are dropped and the unit move waits. GetDistance advances the unit move and
 * hands over to a bounce when the list has gone too far past an end or has run out of movement
 * there.
 */
#include "features/carousel/unit_movement_ctrl.h"

namespace mivo {
namespace {

/// Out to the threshold and back, in 0.25 s.
Curve BounceCurve() { return {{{0, 0, 0, 5}, {0.125f, 1, 0, 0}, {0.25f, 0, -5, 0}}}; }

/// A bounce back from past an end starts at its peak.
constexpr float kBouncePeakSeconds = 0.125f;

}  // namespace

UnitMovementCtrl::UnitMovementCtrl(Curve movementCurve, float bouncingDeltaPos,
                                   std::function<float()> getAligningDistance,
                                   std::function<ListPositionCtrl::PositionState()> getPositionState)
    : _unitMovement(std::move(movementCurve)),
      _bouncingMovement(BounceCurve()),
      _bouncingDeltaPos(bouncingDeltaPos),
      _getAligningDistance(std::move(getAligningDistance)),
      _getPositionState(std::move(getPositionState)) {}

void UnitMovementCtrl::SetMovement(float distance, bool) {
  if (!_bouncingMovement.IsMovementEnded()) return;
  using enum ListPositionCtrl::PositionState;
  const ListPositionCtrl::PositionState state = _getPositionState();
  if ((state == Top && distance < 0) || (state == Bottom && distance >= 0)) {
    _bouncingMovement.SetMovement(distance >= 0 ? _bouncingDeltaPos : -_bouncingDeltaPos);
  } else {
    // With 10 units left, a request for 40 starts a new move of 50.
    _unitMovement.SetMovement(_unitMovement.GetDistanceRemaining() + distance);
  }
}

bool UnitMovementCtrl::IsMovementEnded() const {
  return _bouncingMovement.IsMovementEnded() && _unitMovement.IsMovementEnded();
}

float UnitMovementCtrl::GetDistance(float deltaTime) {
  if (!_bouncingMovement.IsMovementEnded()) return _bouncingMovement.GetDistance(deltaTime);

  const float distance = _unitMovement.GetDistance(deltaTime);
  if (!NeedToAlign(distance)) return distance;
  // Otherwise the rest of the unit move would resume after the bounce.
  _unitMovement.EndMovement();
  _bouncingMovement.SetMovement(-_getAligningDistance());
  // Skipping to the peak discards the way out and keeps the way back. With the end box at -20, the
  // bounce is set to -20, and what remains of it brings the list up by 20.
  _bouncingMovement.GetDistance(kBouncePeakSeconds);
  return _bouncingMovement.GetDistance(deltaTime);
}

bool UnitMovementCtrl::NeedToAlign(float distance) const {
  if (_getPositionState() == ListPositionCtrl::PositionState::Middle) return false;
  // The difference is how far from the middle the end box would be after this step: a box at -20
  // and a step of -30 give 50, which is over a threshold of 45.
  return std::abs(distance - _getAligningDistance()) > _bouncingDeltaPos || _unitMovement.IsMovementEnded();
}

}  // namespace mivo
