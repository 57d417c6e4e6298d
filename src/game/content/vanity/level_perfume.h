#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// A bottle of perfume that puffs a cloud and sparkles every second while it is dragged or used.
class LevelPerfume : public LevelItem {
  ENGINE_TYPE(LevelPerfume);

 public:
  static constexpr float FIRST_PUFF_SECONDS = 0.5f;
  static constexpr float PUFF_INTERVAL_SECONDS = 1;

  void ParticlesSetActive(bool isActive);

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;

 private:
  Routine PlayParticlesAndSound();
  void PlaySound();

  // Settings
  Ref<ParticleSystem> _cloudsParticleSystem;
  Ref<ParticleSystem> _sparklesParticleSystem;
  /// Without one, the puff plays through the sound manager.
  Ref<GameSoundPlayer> _soundPlayer;

  RoutineHandle _puffing;
};

}  // namespace game
