#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace game::GameTweens {

/// A hop whose height follows its length. A shorter one than `forceMinimumDistance` is as high as one of that length.
Tween JumpTo(TweenTarget target, Vector2 destination, float duration, std::optional<float> forceMinimumDistance = {},
             bool isLocal = false);

}  // namespace game::GameTweens
