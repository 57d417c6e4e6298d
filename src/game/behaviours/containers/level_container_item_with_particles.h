#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GameSoundPlayer;

/// A shaker, which tilts and pours for as long as it is dragged.
class LevelContainerItemWithParticles : public LevelItem {
  ENGINE_TYPE(LevelContainerItemWithParticles);

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;

  virtual void OnBeginDragSpecific() { Animate(true); }
  virtual void Animate(bool isPouring);
  /// With true once it has tilted, and with false as soon as it is let go.
  virtual void OnAnimate(bool isPouring);

  // Settings
  Ref<ParticleSystem> _particleSystem;

 private:
  void StartPouring();

  // Settings
  /// The child that tilts.
  Ref<SceneObject> _sprite;
  float _angle = 0;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName;
};

/// A jug, which also shows a stream.
class LevelContainerItemWithParticlesAndLiquid : public LevelContainerItemWithParticles {
  ENGINE_TYPE(LevelContainerItemWithParticlesAndLiquid);

 protected:
  void OnAnimate(bool isPouring) override;

  // Settings
  Ref<SceneObject> _liquid;
};

}  // namespace game
