/*
 * Plays one particle system from two hooks of the base bin; the tap's hook runs before the stack
 * is looked at, so a tap on an empty bin puffs too.
 */
#include "game/level/areas/special/level_kill_area_with_particles.h"

#include "engine/particles/particle_system.h"

namespace game {

REGISTER_COMPONENT(LevelKillAreaWithParticles, LevelKillArea, _particleSystem);

void LevelKillAreaWithParticles::OnPostKillItem(LevelItem& item) {
  LevelKillArea::OnPostKillItem(item);
  _particleSystem->Play();
}

void LevelKillAreaWithParticles::OnPointerClickBeforeRestoringItem() {
  LevelKillArea::OnPointerClickBeforeRestoringItem();
  _particleSystem->Play();
}

}  // namespace game
