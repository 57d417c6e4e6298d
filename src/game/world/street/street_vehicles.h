#pragma once

#include "game/game.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A bus, car or truck that crosses the street once.
class StreetVehicle : public Component {
  ENGINE_TYPE(StreetVehicle);

 public:
  void Init(Shared<Sprite> sprite, Shared<Sprite> lightSprite, bool isFacingRight, float targetX);

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<SpriteRenderer> _light;
};

/// Keeps one lane of the street busy.
class StreetVehiclesSpawner : public Component {
  ENGINE_TYPE(StreetVehiclesSpawner);

 public:
  ENGINE_NESTED_ENUM(VehicleType, Bus, Car, Truck);

  /// Moves there, and starts the traffic.
  void Init(float x);
  void SpawnVehicle();

 private:
  Routine SpawnForever();

  // Settings
  Ref<SceneObject> _endPoint;
  bool _isFacingRight = true;
};

}  // namespace game
