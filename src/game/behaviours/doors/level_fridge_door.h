#pragma once

#include "game/behaviours/doors/level_spine_door.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// A fridge door, which lets out a puff of cold air as it begins to open.
class LevelFridgeDoor : public LevelSpineDoor {
  ENGINE_TYPE(LevelFridgeDoor);

 protected:
  void OnBeginAnimation() override;

 private:
  // Settings
  Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
