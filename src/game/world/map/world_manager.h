#pragma once

#include "game/game.h"

namespace game {

class BackgroundPlanet;
class CameraIris;
class WorldCamera;
class WorldCloudsSpawner;

/// A district of the map. Its `WorldCarsController` is on it or below it.
class WorldZone : public Component {
  ENGINE_TYPE(WorldZone);

 public:
  void Init();
};

/// Sets the world map up, and announces when it is ready.
class WorldManager : public Component {
  ENGINE_TYPE(WorldManager);

 public:
  static inline Ref<WorldManager> Instance;
  /// Raised just before `IsPostInit` turns true.
  static inline StaticEvent<> OnPostInitAction;

  static bool IsManagerPostInit() { return Instance && Instance->IsPostInit(); }
  bool IsPostInit() const { return _isPostInit; }

  void AvatarMakerButtonPress();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Init();

  // Settings
  Ref<WorldCamera> _camera;
  Ref<BackgroundPlanet> _backgroundPlanet;
  Ref<CameraIris> _cameraIris;
  Ref<WorldCloudsSpawner> _cloudsSpawner;
  std::vector<Ref<WorldZone>> _zones;

  bool _isPostInit = false;
};

}  // namespace game
