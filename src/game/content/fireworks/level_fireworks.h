#pragma once

#include "engine/tween/tween.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"
#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// A rocket that a tap lights: its fuse burns down, it shoots up and bursts, and it is gone for good.
class LevelFireworks : public LevelItem {
  ENGINE_TYPE(LevelFireworks);

 public:
  static constexpr float kMaskDelay = 0.25f;
  static constexpr float kFuseSeconds = 1;
  static constexpr float kSparksDelay = 0.1f;
  static constexpr float kTakeOffDelay = 0.15f;
  static constexpr float kFlightSeconds = 1.25f;
  static constexpr float kShakeAngle = 5;
  static constexpr float kShakeSeconds = 0.1f;
  static constexpr float kBurstScale = 2;
  static constexpr float kBurstSeconds = 2;
  static constexpr float kBurstStagger = 0.1f;
  static constexpr float kBurstFadeDelay = 1;
  static constexpr float kBurstFadeSeconds = 0.25f;

  void StartBlastOffSequence();
  void FireParticlesSetActive(bool isActive);
  void SmokeParticlesSetActive(bool isActive);

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void AnimateMask();
  void OnFuseBurnt();
  void AnimateBlastOff();
  void AnimateExplosion();
  bool IsOnLauncher() const;

  // Settings
  Ref<SceneObject> _sprite;
  Ref<SceneObject> _mask;
  float _maskFinalLocalYPosition = 0;
  Ref<ParticleSystem> _fireParticleSystem;
  Ref<ParticleSystem> _smokeParticleSystem;
  Ref<GameSoundPlayer> _soundPlayer;
  std::vector<Ref<SpriteRenderer>> _explosionParticlesSequence;

  Tween _shakeTween;
};

/// A launcher that holds one rocket, which leaves it only as it takes off.
class LevelFireworksArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelFireworksArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

}  // namespace game
