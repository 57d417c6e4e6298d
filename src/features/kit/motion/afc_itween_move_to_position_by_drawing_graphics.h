#pragma once

#include "features/kit/motion/afc_duration_type.h"

namespace mivo {

/// Moves up or down between two heights that suit the screen's shape, such as a drawer that a drawing opens.
class AFCItweenMoveToPositionByDrawingGraphics : public Component {
  ENGINE_TYPE(AFCItweenMoveToPositionByDrawingGraphics);

 public:
  /// Stops a move under way and goes to the greater height, or the lower one.
  void IsGreater(bool isGreater);

 private:
  void OnStart() override;

  // Settings
  float _tabletIsGreater = 0;
  float _longIsGreater = 0;
  float _veryLongIsGreater = 0;
  float _tabletIsLower = 0;
  float _longIsLower = 0;
  float _veryLongIsLower = 0;
  AFCDurationType _isGreaterDurationType = AFCDurationType::MoveBySpeed;
  float _isGreaterTime = 1;
  float _isGreaterSpeed = 1;
  float _isGreaterDelay = 0;
  AFCDurationType _isLowerDurationType = AFCDurationType::MoveBySpeed;
  float _isLowerTime = 1;
  float _isLowerSpeed = 1;
  float _isLowerDelay = 0;
  bool _isLocal = true;
  CallList _onTargetReach;

  float _greater = 0;
  float _lower = 0;
};

}  // namespace mivo
