#pragma once

#include "game/level/areas/drop/level_characters_drop_areas.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// A pit of soft balls, which splash up around a child who jumps in or climbs out.
class LevelBallPitDropArea : public LevelCharactersOnlyDropArea {
  ENGINE_TYPE(LevelBallPitDropArea);

 public:
  void OnItemEndDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;

 private:
  void TryPlayBallSplashAnimation(LevelItem& item);

  // Settings
  Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
