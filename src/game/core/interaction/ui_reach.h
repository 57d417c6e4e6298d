#pragma once

#include "game/game.h"

namespace game {

/// Whether a finger on the control's position would land on it, and not on something that covers it.
bool IsObjectRaycastNotBlocked(const SceneObject& control);

}  // namespace game
