/*
 * Joins category and short name with a slash into the full skin name that the character's skins
 * manager is given.
 */
#include "game/behaviours/makeup/makeup.h"

#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/level/characters/level_character.h"

namespace game {

void PutOnMakeup(LevelCharacter& character, CategoryType category, std::string_view skinName, Color color) {
  character.GetMyAvatarSpineSkinsManager().PutOnMakeup(category, fmt::format("{}/{}", category, skinName), color);
}

}  // namespace game
