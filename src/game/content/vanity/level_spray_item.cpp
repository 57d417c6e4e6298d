/*
 * Repeats a sound and a particle burst for as long as the item is dragged, by starting a routine
 * and stopping it through its handle.
 */
#include "game/content/vanity/level_spray_item.h"

#include "engine/core/strings.h"
#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(LevelSprayItem, LevelItem, _particleSystem, _soundName);

void LevelSprayItem::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  RestartRoutine(_spraying, PlayParticlesAndSound());
}

void LevelSprayItem::OnEndDragInternal(const PointerEvent& event) {
  LevelItem::OnEndDragInternal(event);
  _spraying.Stop();
}

Routine LevelSprayItem::PlayParticlesAndSound() {
  co_await Seconds(FIRST_SPRAY_SECONDS);
  // The first sound comes at 0.25 s, its burst at 0.6 s and the next sound at 1.45 s.
  while (true) {
    // A name made up only of spaces counts as none.
    if (!Trim(_soundName).empty()) SoundManager::instance->Play(_soundName);
    co_await Seconds(SOUND_TO_BURST_SECONDS);
    _particleSystem->Play();
    co_await Seconds(BURST_TO_SOUND_SECONDS);
  }
}

}  // namespace game
