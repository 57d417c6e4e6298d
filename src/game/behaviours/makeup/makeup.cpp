#include "game/behaviours/makeup/makeup.h"

#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/level/characters/level_character.h"

namespace game {

void PutOnMakeup(LevelCharacter& character, CategoryType category, std::string_view skinName, Color color) {
  AvatarSpineSkinsManager& skins = character.GetMyAvatarSpineSkinsManager();
  skins.AddSkin(category, fmt::format("{}/{}", category, skinName));
  skins.ColorSkin(category, color, color);
}

}  // namespace game
