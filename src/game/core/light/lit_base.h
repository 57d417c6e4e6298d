#pragma once

#include "game/core/light/light_area_member.h"

namespace engine {
class Renderer;
}

namespace game {

/// Tints its object's renderer with the light of the area that it stands in. Each kind of renderer has a subclass.
class LitBase : public LightAreaMember {
  ENGINE_TYPE(LitBase);

 public:
  /// Disabling it also brings the true colours back, as a lamp wants while it is on.
  void SetEnabled(bool isEnabled);
  /// Call this after changing what the renderer shows.
  void RefreshAppearance();
  void UpdateDynamicLight();

  /// Whether lamps nearby tint it, beyond brightening its area.
  bool ReceivesDynamicLight() const { return _receiveDynamicLight; }
  void SetReceivesDynamicLight(bool receives) { _receiveDynamicLight = receives; }
  bool IsVisible() const;
  Vector2 GetPointForDistanceCheck() const override;

  // For its area.
  void SetSceneLight(float intensity);
  /// The lamps' average colour times their summed intensity.
  void SetDynamicLight(Color light);
  void PostponeDynamicLight() { _isDynamicDirty = true; }

 protected:
  Renderer& GetRenderer() const;
  /// That colour in the present light, without a cap. Its alpha stays.
  Color Illuminate(Color color) const;
  /// The same, but no brighter than the colour itself.
  Color IlluminateCapped(Color color) const;

 private:
  virtual void ApplyIntensity() = 0;
  virtual void ShowTrueColors() = 0;

  void OnActivate() override;
  void OnDeactivate() override { SetLightArea(nullptr, false); }
  void OnVisible() override;
  void Join(LightArea& area) override;
  void Leave(LightArea& area) override;

  // Settings
  bool _receiveDynamicLight = true;

  mutable Ref<Renderer> _renderer;
  float _intensity = 1;
  Color _dynamicLight;
  bool _isDynamicDirty = false;
};

}  // namespace game
