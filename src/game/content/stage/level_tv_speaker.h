#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class LevelToggleableSpriteOverTime;

/// A television's speaker, whose rings beat and notes fly while the screen is on.
class LevelTVSpeaker : public Component {
  ENGINE_TYPE(LevelTVSpeaker);

 public:
  void ParticleSystemSetActive(bool isActive);
  void PlayCirclesTweens();
  /// The rings shrink back and stay in view.
  void StopCirclesTweens();

 private:
  void OnCreate() override;
  void OnToggleSetActive(bool isOn);

  // Settings
  Ref<LevelToggleableSpriteOverTime> _toggleableSprite;
  Ref<ParticleSystem> _particleSystem;
  std::vector<Ref<SceneObject>> _circles;
};

}  // namespace game
