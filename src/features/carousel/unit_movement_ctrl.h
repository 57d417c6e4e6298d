#pragma once

#include "features/carousel/delta_time_curve.h"
#include "features/carousel/list_position_ctrl.h"

namespace mivo {

/// Moves a carousel by the distances that it is asked for, along a curve, and bounces it back at the ends of a linear
/// list.
class UnitMovementCtrl : public IMovementCtrl {
 public:
  UnitMovementCtrl(Curve movementCurve, float bouncingDeltaPos, std::function<float()> getAligningDistance,
                   std::function<ListPositionCtrl::PositionState()> getPositionState);

  /// Adds the distance to what is left of the one under way. Ignored while the list bounces.
  void SetMovement(float distance, bool flag) override;
  bool IsMovementEnded() const override;
  float GetDistance(float deltaTime) override;

 private:
  bool NeedToAlign(float distance) const;

  DistanceMovement _unitMovement;
  DistanceMovement _bouncingMovement;
  float _bouncingDeltaPos;
  std::function<float()> _getAligningDistance;
  std::function<ListPositionCtrl::PositionState()> _getPositionState;
};

}  // namespace mivo
