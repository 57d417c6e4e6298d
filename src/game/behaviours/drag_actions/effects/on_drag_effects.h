#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
class SkeletonRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// Something that runs while the item on this object, or above it, is dragged.
class LevelOnDragItemHandlerBase : public Component {
  ENGINE_TYPE(LevelOnDragItemHandlerBase);

 protected:
  /// An override calls this.
  void OnCreate() override;

  virtual void OnBeginDrag() = 0;
  virtual void OnEndDrag() = 0;
};

/// A hum that lasts the whole drag, or a rattle that comes again and again.
class LevelSoundOnDragItemHandler : public LevelOnDragItemHandlerBase {
  ENGINE_TYPE(LevelSoundOnDragItemHandler);

 public:
  void StartSound();
  void StopSound();

 private:
  void OnBeginDrag() override { StartSound(); }
  void OnEndDrag() override { StopSound(); }
  Routine PlaySoundWithIntervals();

  // Settings
  /// Only a loop needs one.
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName;
  bool _loop = false;
  float _interval = 0.5f;
  float _firstInterval = 0;

  RoutineHandle _repetition;
};

class LevelParticleSystemOnDragItemHandler : public LevelOnDragItemHandlerBase {
  ENGINE_TYPE(LevelParticleSystemOnDragItemHandler);

 public:
  ParticleSystem& GetParticleSystem() const { return *_particleSystem; }
  void PlayParticles();
  void StopParticles();

 private:
  void OnBeginDrag() override { PlayParticles(); }
  void OnEndDrag() override { StopParticles(); }

  // Settings
  Ref<ParticleSystem> _particleSystem;
};

class LevelSpineAnimationOnDragItemHandler : public LevelOnDragItemHandlerBase {
  ENGINE_TYPE(LevelSpineAnimationOnDragItemHandler);

 private:
  void OnCreate() override;
  void OnBeginDrag() override;
  void OnEndDrag() override;

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  std::string _idleAnimation = "idle";
  std::string _dragAnimation = "drag";
};

}  // namespace game
