#pragma once

#include "game/behaviours/lights/level_light_base.h"

namespace engine {
class ParticleSystem;
class SkeletonRenderer;
}  // namespace engine

namespace game {

/// A lamp that a tap switches. It is drawn by a pair of sprites or by a skeleton.
class LevelLight : public LevelLightBase {
  ENGINE_TYPE(LevelLight);

 public:
  /// `On` and `Off` start the particles in that state and never stop them; `Toggle` runs them while the lamp is on.
  ENGINE_NESTED_ENUM(ParticleSystemActivationType, None, On, Off, Toggle);

  LevelLight() : LevelLightBase("General_Lamp_On", "General_Lamp_Off") {}

  void SetState(bool isOn);
  void OnPointerClick(const PointerEvent& event) override;
  /// A tap, for data to bind to a switch elsewhere.
  void RemoteClick();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnStart() override;
  /// `snap` shows the end of the skeleton's animation at once.
  virtual void SyncState(bool snap);
  virtual void SyncParticles();

  // Settings
  Ref<ParticleSystem> _particleSystem;
  Ref<SkeletonRenderer> _skeletonAnimation;

 private:
  void SyncSkeleton(bool snap);
  Routine Flicker();

  // Settings
  bool _isFlicker = false;
  ParticleSystemActivationType _particleSystemActivationType = ParticleSystemActivationType::None;
  bool _isSpineLoop = true;
  std::string _spineAnimationOn;
  std::string _spineAnimationOff;

  RoutineHandle _flicker;
};

}  // namespace game
