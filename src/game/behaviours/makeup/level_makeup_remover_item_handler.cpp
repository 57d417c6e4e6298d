#include "game/behaviours/makeup/level_makeup_remover_item_handler.h"

#include "game/avatars/avatar_spine_skins_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMakeupRemoverItemHandler, LevelDragActionItemHandlerCore, _categoryTypes);

void LevelMakeupRemoverItemHandler::OnTargetEnter(LevelCharacter& character) {
  for (const CategoryType category : _categoryTypes) character.GetMyAvatarSpineSkinsManager().RemoveSkin(category);
}

}  // namespace game
