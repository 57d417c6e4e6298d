#pragma once

#include "game/game.h"

/// What developers and testers use to look at the game and to play it by itself. Nothing in the game sees it.
namespace tools {
using namespace engine;
using namespace mivo;
using namespace game;
}  // namespace tools
