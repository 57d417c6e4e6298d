#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/fingerprint.h"
#include "bake/sound/recipe.h"

namespace bake {

/// One entry of a file of recipes.
struct Sound {
  /// The clip paths that it serves, such as "ui/tap": its own, then those of "also".
  std::vector<std::string> paths;
  Recipe recipe;
  Fingerprint inputs;
};

/// Reads a file such as "sounds/ui.json". Throws `DataError`.
std::vector<Sound> ReadSounds(std::string_view text, const std::string& file);

}  // namespace bake
