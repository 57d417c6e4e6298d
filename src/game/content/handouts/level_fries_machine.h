#pragma once

#include "game/behaviours/spawners/level_simple_spawners.h"

namespace game {

/// A fries machine: a tap sets it shaking, and the fries come out when it stops. It takes no tap while it shakes.
class LevelFriesMachine : public LevelSimpleSpawner {
  ENGINE_TYPE(LevelFriesMachine);

 public:
  static constexpr float SHAKE_DISTANCE = 0.05f;
  static constexpr float SHAKE_SECONDS = 0.15f;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnShaken(const PointerEvent& event);

  // Settings
  /// Shown while it works.
  Ref<SceneObject> _onState;

  bool _isOn = false;
};

}  // namespace game
