#pragma once

#include "engine/device/orientation.h"
#include "engine/ui/rect_transform.h"
#include "features/kit/core/afc_message_driven_handler_base.h"

// Adapters that fit an element to the screen itself rather than to a shape of screen.
namespace mivo {

/// Scales its rectangle to cover `_screen`: `Y` fits the height, `X` only grows to the width, and `XY` fits the height
/// and grows further when the width is not covered.
class AFCFitToScreen : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCFitToScreen);

 public:
  ENGINE_NESTED_ENUM(EffectType, XY = 0, X = 1, Y = 2);

  void PerformAction() override;

 private:
  // Settings
  EffectType _effectType = EffectType::XY;
  /// By default the rectangle of the nearest canvas above it.
  Ref<RectTransform> _screen;
};

/// On a very long screen, moves its element to `_reverse` while the device is held the other way round, and back to
/// `_normal` otherwise.
class AFCVeryLongScreenPositionToOrientationChangeDirection : public Component {
  ENGINE_TYPE(AFCVeryLongScreenPositionToOrientationChangeDirection);

 public:
  /// Per axis, how far the two positions lie apart.
  Vector2 GetDifferenceBetweenNormalAndReverse() const;

 private:
  void OnCreate() override;
  void ApplyFor(DeviceOrientation held);

  // Settings
  Vector2 _normal{};
  Vector2 _reverse{};
};

/// Makes the pull on the particles of its object follow the screen's height, so they fall alike on every screen.
/// Each run multiplies again.
class AFCParticleSystemGravityFixPerScreen : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCParticleSystemGravityFixPerScreen);

 public:
  void PerformAction() override;

 private:
  static constexpr float kPortraitHeight = 2048;
  static constexpr float kLandscapeHeight = 1024;
};

}  // namespace mivo
