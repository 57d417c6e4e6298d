#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

class BackgroundPlanet;

/// Plays the ambience of day or night, and fades from one to the other when the planet is tapped.
class BackgroundPlanetSoundHandler : public Component {
  ENGINE_TYPE(BackgroundPlanetSoundHandler);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

  void OnPlanetClick(bool toDay);
  /// Without one, the channel is left to the scene.
  bool HasAmbience() const { return !_dayAmbientSound.empty(); }
  void PlayAmbience(bool isDay, float volume);
  Tween FadeAmbience(float volume);

  // Settings
  /// By default the object's own.
  Ref<BackgroundPlanet> _planet;
  std::string _clickSunSound;
  std::string _clickMoonSound;
  std::string _dayAmbientSound;
  std::string _nightAmbientSound;

  Tween _fade;
};

}  // namespace game
