/*
 * Plays the particles when a character is entered and stops them on the exit. The handlers look at
 * neither the character nor the reason, so the exit of a destroyed one works the same.
 */
#include "game/behaviours/drag_actions/effects/level_particle_system_on_character_area_item_handler.h"

#include "engine/particles/particle_system.h"

namespace game {

REGISTER_COMPONENT(LevelParticleSystemOnCharacterAreaItemHandler, LevelDragActionItemHandlerCore, _areaType,
                   _particleSystem);

void LevelParticleSystemOnCharacterAreaItemHandler::OnTargetEnter(LevelCharacter&) { _particleSystem->Play(); }

void LevelParticleSystemOnCharacterAreaItemHandler::OnTargetExit(Ref<LevelCharacter>, ExitReasonType) {
  _particleSystem->Stop();
}

}  // namespace game
