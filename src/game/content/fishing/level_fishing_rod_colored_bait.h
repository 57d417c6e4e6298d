#pragma once

#include "game/content/fishing/level_fishing_rod_bait.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A bait that gives a coloured fish its own colour.
class LevelFishingRodColoredBait : public LevelFishingRodBait {
  ENGINE_TYPE(LevelFishingRodColoredBait);

 public:
  void HandleTarget(LevelItem& target) override;

 protected:
  void OnCreate() override;

 private:
  Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace game
