#pragma once

#include "game/behaviours/drinks/level_moveable_drink_dispenser.h"

namespace engine {
class ParticleSystem;
class SkeletonRenderer;
}  // namespace engine

namespace game {

/// A coffee machine to carry about. A tap pulls its handle down and starts the coffee, with steam, until the next tap.
class LevelSpineCoffeeMachine : public LevelMoveableDrinkDispenser {
  ENGINE_TYPE(LevelSpineCoffeeMachine);

 public:
  void SyncState() override;

 private:
  // Settings
  std::vector<Ref<ParticleSystem>> _extraParticleSystems;
  Ref<SkeletonRenderer> _skeletonAnimation;
};

}  // namespace game
