#pragma once

#include <string>

namespace app {

/// JSON with the active scene's name and, for every object of every scene, its path, whether it is active, its world
/// position, the screen point at which a tap on it would land, and the names of its components.
std::string DumpScenes();

}  // namespace app
