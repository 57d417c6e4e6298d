#pragma once

#include "game/game.h"

namespace game {

/// Drives a scene's lighting. There are no real lights: after each frame, the areas that changed tint their receivers.
class LightManager : public Component {
  ENGINE_TYPE(LightManager);

 public:
  /// Of an area with no sky and no lamps.
  static constexpr float LOWEST_LIGHT_INTENSITY = 0.6f;

  static inline Ref<LightManager> Instance;
  /// Every source and receiver has its area by now.
  static inline StaticEvent<> OnPostInitAction;

  /// Called once by the scene's manager, when the scene's objects exist.
  void Init();
  bool DidInit() const { return _didInit; }
  void UpdateAllLights();

  /// What the sky adds in full daylight.
  float GetSkyLightIntensity() const { return _skyLightIntensity; }
  float GetCurrentSkyLightIntensity() const { return _currentSkyLightIntensity; }
  /// Shows once the areas are next updated.
  void SetCurrentSkyLightIntensity(float intensity);
  /// Tints the receivers of the areas that changed now, rather than after the frame.
  void ApplyPendingUpdates();

 private:
  void OnCreate() override { Instance = this; }
  void OnLateFrame() override { ApplyPendingUpdates(); }

  // Settings
  float _skyLightIntensity = 0.2f;

  float _currentSkyLightIntensity = 0;
  bool _didInit = false;
};

}  // namespace game
