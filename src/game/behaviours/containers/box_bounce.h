#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

/// The little swell of a box that is tapped. A box that is still bouncing finishes that, so it ends at its own size.
class BoxBounce {
 public:
  void Play(SceneObject& box);

 private:
  Tween _tween;
};

}  // namespace game
