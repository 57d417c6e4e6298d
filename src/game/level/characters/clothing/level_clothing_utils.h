#pragma once

#include "game/level/characters/clothing/level_character_clothing_map.h"

namespace game {

class AvatarSpineSkinsManager;
class LevelClothingItem;
class PDPrefab;
enum class CategoryType : int;

/// Turns skins into items, and the sprites of items back into skins.
namespace LevelClothingUtils {

struct ClothingPrefab {
  Ref<PDPrefab> prefab;
  LevelCharacterClothingMap::Item item;
};

LevelCharacterClothingMap& GetClothingMap();

// These log why when they give nothing.
std::optional<ClothingPrefab> TryGetClothingPrefab(const std::string& skinName);
/// A colourable piece takes the colours of its wearer, if it has one.
Ref<LevelClothingItem> SpawnClothingItem(CategoryType category, const std::string& skinName, Vector2 ownerPosition,
                                         Ref<AvatarSpineSkinsManager> wearer = {});
/// "Shirt_Casual_3_Color__Folded" gives "Shirt_Casual/3_Color".
std::string GetSkinNameFromSpriteName(std::string_view spriteName);

}  // namespace LevelClothingUtils

}  // namespace game
