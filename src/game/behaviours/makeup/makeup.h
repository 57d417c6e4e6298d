#pragma once

#include "game/avatars/category_type.h"

namespace game {

class LevelCharacter;

/// Gives the character the skin of that name within the category, such as "3_Color" of the cheeks, in one colour.
void PutOnMakeup(LevelCharacter& character, CategoryType category, std::string_view skinName, Color color);

}  // namespace game
