#pragma once

#include "game/game.h"

namespace game {

class LevelItem;

/// Throws a new item out in a short arc, up to a unit to either side of the point, and lets go of it there.
void HopOutNear(LevelItem& item, Vector2 point);

}  // namespace game
