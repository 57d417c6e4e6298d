/*
 * Lets the base raise its event, then plays the particles if `_isOpen`, which already holds the
 * new state.
 */
#include "game/behaviours/doors/level_fridge_door.h"

#include "engine/particles/particle_system.h"

namespace game {

REGISTER_COMPONENT(LevelFridgeDoor, LevelSpineDoor, _particleSystem);

void LevelFridgeDoor::OnBeginAnimation() {
  LevelSpineDoor::OnBeginAnimation();
  if (_isOpen) _particleSystem->Play();
}

}  // namespace game
