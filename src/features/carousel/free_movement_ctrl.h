#pragma once

#include "features/carousel/delta_time_curve.h"
#include "features/carousel/list_position_ctrl.h"

namespace mivo {

/// Moves a carousel as a finger drags it, lets it glide on after the release, and brings the nearest box to the middle
/// (or back from an end of a linear list).
class FreeMovementCtrl : public IMovementCtrl {
 public:
  FreeMovementCtrl(Curve releaseCurve, bool toAlign, float overGoingThreshold,
                   std::function<float()> getAligningDistance,
                   std::function<ListPositionCtrl::PositionState()> getPositionState);

  /// With `isDragging`, a drag step in canvas units; without, the release speed in canvas units a second.
  void SetMovement(float value, bool isDragging) override;
  bool IsMovementEnded() const override;
  float GetDistance(float deltaTime) override;

 private:
  /// Below this speed, in canvas units a second, a gliding list that aligns itself stops gliding.
  static constexpr float _stopVelocityThreshold = 425;

  bool IsGoingTooFar(float distance);
  bool NeedToAlign(float distance);

  VelocityMovement _releasingMovement;
  DistanceMovement _aligningMovement;
  bool _isDragging = false;
  float _draggingDistance = 0;
  bool _toAlign;
  float _overGoingDistance = 0;
  float _overGoingDistanceThreshold;
  std::function<float()> _getAligningDistance;
  std::function<ListPositionCtrl::PositionState()> _getPositionState;
};

}  // namespace mivo
