#include "game/content/cleaning/level_sponge.h"

#include "engine/particles/particle_system.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelSponge, LevelItem, _particleSystem, _soundPlayer);

void LevelSponge::ParticleSystemSetActive(bool value) { _particleSystem->SetEmissionEnabled(value); }

void LevelSponge::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  ParticleSystemSetActive(true);
  _soundPlayer->Play(kBubblesSoundName, true);
}

void LevelSponge::OnEndDragInternal(const PointerEvent& event) {
  LevelItem::OnEndDragInternal(event);
  ParticleSystemSetActive(false);
  _soundPlayer->Stop();
}

}  // namespace game
