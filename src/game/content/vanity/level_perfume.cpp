/*
 * Repeats a puff of two particle systems and a sound from a single routine. Dragging switches it
 * on and off through ParticlesSetActive, which is public so that other code can do the same
 * without a drag.
 */
#include "game/content/vanity/level_perfume.h"

#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelPerfume, LevelItem, _cloudsParticleSystem, _sparklesParticleSystem, _soundPlayer);

void LevelPerfume::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  ParticlesSetActive(true);
}

void LevelPerfume::OnEndDragInternal(const PointerEvent& event) {
  LevelItem::OnEndDragInternal(event);
  ParticlesSetActive(false);
}

void LevelPerfume::ParticlesSetActive(bool isActive) {
  if (isActive) {
    RestartRoutine(_puffing, PlayParticlesAndSound());
  } else {
    _puffing.Stop();
  }
}

Routine LevelPerfume::PlayParticlesAndSound() {
  co_await Seconds(FIRST_PUFF_SECONDS);
  // The loop has no exit of its own and runs until the handle is stopped. Puffs come 0.5, 1.5 and
  // 2.5 s after the start.
  while (true) {
    _cloudsParticleSystem->Play();
    _sparklesParticleSystem->Play();
    PlaySound();
    co_await Seconds(PUFF_INTERVAL_SECONDS);
  }
}

void LevelPerfume::PlaySound() {
  if (_soundPlayer) {
    _soundPlayer->Play("Perfume");
  } else {
    SoundManager::instance->Play("Perfume");
  }
}

}  // namespace game
