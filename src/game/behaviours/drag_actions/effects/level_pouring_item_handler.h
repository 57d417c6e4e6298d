#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/drag_actions/effects/on_drag_effects.h"

namespace game {

/// Tilts a part of the item when it is picked up, and pours from it until it is let go.
class LevelPouringItemHandler : public LevelOnDragItemHandlerBase {
  ENGINE_TYPE(LevelPouringItemHandler);

 public:
  void Animate(bool isPouring);
  /// The stream alone, for a character who pours by hand.
  void ParticleSystemSetActive(bool value);

 private:
  void OnBeginDrag() override { Animate(true); }
  void OnEndDrag() override { Animate(false); }
  void SetFlowing(bool isFlowing);
  void PlaySoundIfNeeded();

  // Settings
  Ref<SceneObject> _orientedGameObject;
  /// A looping stream whose emission is switched.
  Ref<ParticleSystem> _particleSystem;
  float _angle = 45;
  std::string _onPourSoundName;
  /// Only with a player.
  bool _isPourSoundLoop = false;
  Ref<GameSoundPlayer> _soundPlayer;
  /// Shown while it pours, if there is one.
  Ref<SceneObject> _liquid;

  Tween _tilt;
};

}  // namespace game
