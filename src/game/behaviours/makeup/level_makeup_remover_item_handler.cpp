#include "game/behaviours/makeup/level_makeup_remover_item_handler.h"

#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"

namespace game {
namespace {

/// What a face wears without makeup in a category that it cannot do without: a premade character's own, as it was
/// shipped, and anyone else's the new avatar's.
std::optional<std::string> FindPlainSkin(int characterID, CategoryType category) {
  if (const auto shipped = AvatarSpineDataManager::TryLoadPremadeCharacterFromResources(characterID)) {
    for (const SkinData& skin : shipped->SkinsData) {
      if (skin.CategoryType == category && !AvatarSpineSkinsManager::IsColorable(skin.SkinName)) return skin.SkinName;
    }
  }
  const std::string* fallback = AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType().Find(category);
  return fallback ? std::optional(*fallback) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(LevelMakeupRemoverItemHandler, LevelDragActionItemHandlerCore, _categoryTypes);

void LevelMakeupRemoverItemHandler::OnTargetEnter(LevelCharacter& character) {
  AvatarSpineSkinsManager& skins = character.GetMyAvatarSpineSkinsManager();
  for (const CategoryType category : _categoryTypes) {
    if (skins.TryRestoreSkinUnderMakeup(category)) continue;
    const std::optional<std::string> plain = FindPlainSkin(character.GetID(), category);
    if (!plain) {
      skins.RemoveSkin(category);
    } else if (skins.IsColorable(category)) {
      // Painted before its own skin was kept, or over nothing: the plain one comes back, since a face needs a mouth.
      skins.RemoveSkin(category);
      skins.AddSkin(category, *plain);
    }
  }
}

}  // namespace game
