#pragma once

#include "engine/engine.h"

/// The app framework that all of the maker's apps share.
namespace mivo {
using namespace engine;
}
