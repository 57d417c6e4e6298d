/*
 * Builds the table that leads from a skin to its loose piece of clothing: the folded and hanged
 * sprite names, whether it can be coloured, and the template to use. The folded sprites drive it,
 * and the skin, category and template all follow from each sprite's name.
 */
#include "bake/baker.h"
#include "engine/render/sprite.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/core/utils/skin_names.h"
#include "game/level/characters/clothing/clothing_type.h"
#include "game/level/characters/clothing/level_clothing_utils.h"

namespace bake {
namespace {

using namespace game;

struct WardrobeFile {
  std::string type = "LevelCharacterClothingMap";
  std::vector<LevelCharacterClothingMap::Item> items;

  ENGINE_RECORD(WardrobeFile, type, items);
};

std::string_view TemplateFor(CategoryType category) {
  // The first match wins, so gloves get the base template whatever the helpers below would answer,
  // and the last line takes what no earlier case claimed.
  if (category == CategoryType::Accessories_Body_Gloves) return "BasePrefabs/HangableClothingItem_Base";
  if (IsHangableSingleState(category)) return GetHangableSingleStateItemPrefabName(category);
  if (const auto plain = TryGetSimpleItemPrefabName(category)) return *plain;
  return GetHangableItemPrefabName(category);
}

/// Every skin that is drawn as a loose piece can come off as one.
void MapWardrobe(Baker& baker) {
  WardrobeFile map;
  for (const std::string& path : Sprite::ListAssets("Level/Clothes")) {
    // Each piece is entered once, by its folded sprite; other sprites in the folder are passed
    // over.
    if (!path.ends_with(kFoldedSuffix)) continue;
    const std::string folded = std::filesystem::path(path).filename();
    const std::string skin = LevelClothingUtils::GetSkinNameFromSpriteName(folded);
    const std::optional<CategoryType> category = WenzoUtils::TryGetCategoryTypeFromSkinName(skin);
    if (!category) continue;
    // The hanged name is the folded one with its suffix exchanged. It is not looked up among the
    // sprites.
    map.items.push_back({.skin = skin,
                         .isColorable = AvatarSpineSkinsManager::IsColorable(skin),
                         .folded = folded,
                         .hanged = folded.substr(0, folded.size() - kFoldedSuffix.size()).append(kHangedSuffix),
                         .prefab = std::string(TemplateFor(*category))});
  }
  baker.Write("data/Level/LevelCharacterClothingMap.json", ToJson(map));
}

const Step kStep("clothing map", Stage::Index, &MapWardrobe);

}  // namespace
}  // namespace bake
