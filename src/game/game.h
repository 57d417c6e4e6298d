#pragma once

#include "framework/mivo.h"

/// Tavro Land itself.
namespace game {
using namespace engine;
using namespace mivo;
}  // namespace game
