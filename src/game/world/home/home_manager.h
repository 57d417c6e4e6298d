#pragma once

#include "game/game.h"

namespace game {

class BackgroundPlanet;
class CameraIris;

/// Starts the title screen, by day or by night as the places are.
class HomeManager : public Component {
  ENGINE_TYPE(HomeManager);

 private:
  void OnStart() override;

  // Settings
  Ref<BackgroundPlanet> _backgroundPlanet;
  Ref<CameraIris> _cameraIris;
};

/// Dresses an avatar of the title screen as one of the cast.
class HomeGreeter : public Component {
  ENGINE_TYPE(HomeGreeter);

 private:
  void OnStart() override;

  // Settings
  int _characterID = 0;
};

}  // namespace game
