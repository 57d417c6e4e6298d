/*
 * Mirrors the dispenser's open state in its steam and its handle pose, then hands on to the base
 * class's own sync.
 */
#include "game/content/cafe/level_spine_coffee_machine.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace game {

REGISTER_COMPONENT(LevelSpineCoffeeMachine, LevelMoveableDrinkDispenser, _extraParticleSystems, _skeletonAnimation);

void LevelSpineCoffeeMachine::SyncState() {
  for (const Ref<ParticleSystem>& steam : _extraParticleSystems) steam->SetEmissionEnabled(IsOpen());
  const std::string_view name = IsOpen() ? "Handle_Down_Idle" : "Handle_Up_Idle";
  if (const auto animation = _skeletonAnimation->FindAnimation(name)) {
    // Without a mix time the handle snaps into its pose, with no blend from the one before.
    _skeletonAnimation->SetAnimation(0, animation)->SetMixDuration(0);
  } else {
    Log::Error("{}: Animation is null for animationName[{}]", GetObject().GetName(), name);
  }
  LevelMoveableDrinkDispenser::SyncState();
}

}  // namespace game
