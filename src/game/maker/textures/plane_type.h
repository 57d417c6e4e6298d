#pragma once

#include "engine/render/texture.h"
#include "game/game.h"

namespace game {

/// The kind of surface of a room that a texture covers.
ENGINE_ENUM(PlaneType, None, Wall, Floor);

}  // namespace game
