#pragma once

#include "game/level/areas/special/level_kill_area.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A bin that puffs as it swallows a thing and as a tap brings one back.
class LevelKillAreaWithParticles : public LevelKillArea {
  ENGINE_TYPE(LevelKillAreaWithParticles);

 protected:
  void OnPostKillItem(LevelItem& item) override;
  void OnPointerClickBeforeRestoringItem() override;

 private:
  // Settings
  Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
