#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class LevelCookableItemHandler;
class LevelItem;
class LevelSimpleTransparentContainer;

/// An oven with a glass door: raw food inside is cooked a second after the door shuts on it. It saves nothing of
/// its own; the door and the food save themselves.
class LevelOven : public Component {
  ENGINE_TYPE(LevelOven);

 public:
  static constexpr float COOK_SECONDS = 1;
  static constexpr std::string_view READY_SOUND = "Oven_Z1B4L1_ready_sound_2";

  void TryCook();
  void StopCook();
  void ParticleSystemsSetActive(bool isActive);
  void OnDoorStateChange(const std::vector<Ref<LevelItem>>& items, bool isOpen);

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  Routine Cook(std::vector<Ref<LevelCookableItemHandler>> cookables);
  void ShowInsideLight(bool isShown);

  // Settings
  Ref<LevelSimpleTransparentContainer> _container;
  /// Lit while the door is shut on something.
  Ref<SceneObject> _insideLight;
  /// Only their emission is switched.
  std::vector<Ref<ParticleSystem>> _particleSystems;

  RoutineHandle _cookCoroutine;
};

}  // namespace game
