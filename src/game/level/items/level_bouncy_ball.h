#pragma once

#include "game/level/items/level_item.h"

namespace game {

/// Bounces on and on when it falls onto a floor.
class LevelBouncyBall : public LevelItem {
  ENGINE_TYPE(LevelBouncyBall);

 protected:
  std::optional<Tween> OverrideItemFallTween(Ref<LevelDropArea> area) override;

 private:
  void PlayBounceSound();

  // Settings
  std::string _soundName;
};

}  // namespace game
