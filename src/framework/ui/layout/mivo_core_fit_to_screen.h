#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/mivo.h"

namespace mivo {

/// The directions in which something is fitted.
ENGINE_ENUM(EffectType, XY, X, Y);

/// Scales a UI element to cover a rectangle, or a sprite to cover the view of a camera at the origin.
class MivoCoreFitToScreen : public Component {
  ENGINE_TYPE(MivoCoreFitToScreen);

 public:
  void Fit();
  void SetScreen(RectTransform& screen) { _screen = screen; }
  EffectType GetEffectType() const { return _effectType; }

 private:
  void OnStart() override;
  void FitSprite();
  /// What a sprite has to cover.
  virtual Vector2 GetViewSize() const;

  // Settings
  bool _initiateInStart = false;
  EffectType _effectType = EffectType::XY;
  Ref<RectTransform> _screen;
  /// For a sprite; a UI element always keeps it.
  bool _keepAspectRatio = false;
};

}  // namespace mivo
