#pragma once

#include "game/avatars/category_type.h"

namespace game {

/// A place on the body that one piece of clothing fills.
ENGINE_ENUM(ClothingType, None, Shirt, Jacket, Pants, Hat, Shoes, Socks, BodyBags, Glasses, OnePiece, Gloves, Neck);

/// `None` for what never comes off as an item.
ClothingType GetLevelClothingType(CategoryType category);
CategoryType GetParentCategoryType(ClothingType clothingType);

// How the sprites of loose clothes end.
inline constexpr std::string_view kHangedSuffix = "__Hanged";
inline constexpr std::string_view kFoldedSuffix = "__Folded";
/// Its item looks the same on a hook and on a shelf.
constexpr bool IsHangableSingleState(CategoryType category) { return category == CategoryType::Accessories_Body_Neck; }
constexpr std::string_view GetSingleItemSuffix(CategoryType category) {
  return IsHangableSingleState(category) ? kHangedSuffix : kFoldedSuffix;
}

// The templates of loose clothes. For a category without one, the first two log and give their base template.
std::string_view GetHangableItemPrefabName(CategoryType category);
std::string_view GetHangableSingleStateItemPrefabName(CategoryType category);
std::optional<std::string_view> TryGetSimpleItemPrefabName(CategoryType category);

}  // namespace game
