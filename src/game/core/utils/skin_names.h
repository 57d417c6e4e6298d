#pragma once

#include "game/game.h"

namespace game {

enum class CategoryType : int;

namespace WenzoUtils {

/// The category that a skin's name begins with: "Hair/Hair_03_Color2" is hair. With `supportNoSplash`, so is "Hair_03".
std::optional<CategoryType> TryGetCategoryTypeFromSkinName(std::string_view skinName, bool logIfError = true,
                                                           bool supportNoSplash = false, Owner context = {});

}  // namespace WenzoUtils

}  // namespace game
