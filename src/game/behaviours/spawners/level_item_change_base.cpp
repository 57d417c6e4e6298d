/*
 * Settles the burst colour once, at creation, and gives subclasses the burst and the sound for a
 * change of item.
 */
#include "game/behaviours/spawners/level_item_change_base.h"

#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelItemChangeBase, Component, _useEffectColorHandler, _particleSystemColor, _overrideEffectPrefab,
                   _soundName);

// A subclass that overrides this must call it, as LevelItemPackager does, or the handler's colour
// is not taken.
void LevelItemChangeBase::OnCreate() {
  const Ref<LevelEffectColorHandler> colors = GetComponent<LevelEffectColorHandler>();
  // An alpha of 0 counts as no colour set.
  if (colors && (_useEffectColorHandler || _particleSystemColor.a == 0)) _particleSystemColor = colors->GetColor();
}

void LevelItemChangeBase::PlayBurst(LevelItem& item) const {
  WenzoUtils::PlayVanishEffect(item, {.particleSystem = _overrideEffectPrefab, .color = _particleSystemColor});
}

void LevelItemChangeBase::PlaySound() const { SoundManager::instance->Play(_soundName); }

}  // namespace game
