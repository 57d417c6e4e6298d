#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// A spray can that hisses and sprays a burst again and again while it is dragged.
class LevelSprayItem : public LevelItem {
  ENGINE_TYPE(LevelSprayItem);

 public:
  static constexpr float FIRST_SPRAY_SECONDS = 0.25f;
  static constexpr float SOUND_TO_BURST_SECONDS = 0.35f;
  static constexpr float BURST_TO_SOUND_SECONDS = 0.85f;

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;

 private:
  Routine PlayParticlesAndSound();

  // Settings
  Ref<ParticleSystem> _particleSystem;
  std::string _soundName;

  RoutineHandle _spraying;
};

}  // namespace game
