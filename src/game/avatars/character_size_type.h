#pragma once

#include "game/game.h"

namespace game {

/// How tall an avatar is. Saves hold the numbers, and `None` counts as `Big`.
ENGINE_ENUM(CharacterSizeType, None, Big, Medium, Small, Tiny);

/// By how much the avatar's object is scaled.
float GetScaleFactor(CharacterSizeType size);

}  // namespace game
