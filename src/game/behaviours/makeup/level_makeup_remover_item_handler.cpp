#include "game/behaviours/makeup/level_makeup_remover_item_handler.h"

#include "game/avatars/avatar_spine_skins_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMakeupRemoverItemHandler, LevelDragActionItemHandlerCore, _categoryTypes);

void LevelMakeupRemoverItemHandler::OnTargetEnter(LevelCharacter& character) {
  AvatarSpineSkinsManager& skins = character.GetMyAvatarSpineSkinsManager();
  const AvatarSpineSkinsManager::SkinNames& defaults = AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType();
  for (const CategoryType category : _categoryTypes) {
    const std::string* fallback = defaults.Find(category);
    if (!fallback) {
      skins.RemoveSkin(category);
    } else if (skins.IsColorable(category)) {
      // A face can do without paint but not without a mouth: only a painted one is wiped, and a plain one comes back.
      skins.RemoveSkin(category);
      skins.AddSkin(category, *fallback);
    }
  }
}

}  // namespace game
