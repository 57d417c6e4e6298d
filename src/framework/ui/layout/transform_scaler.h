#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Scales its object, when it is created, by a default for the orientation times a factor for a long screen.
/// Values of 0 or less are skipped.
class TransformScaler : public Component {
  ENGINE_TYPE(TransformScaler);

 public:
  void FixScale();
  void SetScale(float scale);
  void ScaleBy(float scale);

 private:
  void OnCreate() override { FixScale(); }

  // Settings
  float _scaleDefaultLandscape = 1;
  float _scaleWide = 0;
  float _scaleVeryWide = 0;
  float _scaleDefaultPortrait = 1;
  float _scaleTall = 0;
  float _scaleVeryTall = 0;
};

}  // namespace mivo
