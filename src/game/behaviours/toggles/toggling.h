#pragma once

#include "game/game.h"

namespace game {

/// The state after `current`, of `count`. A random one is never the same again, if there is another.
int PickNextToggleIndex(int current, int count, bool isRandom);

/// Has the object's touch shape follow its sprite again, if it is that sprite's outline.
void RefreshSpriteShape(const SceneObject& object);

}  // namespace game
