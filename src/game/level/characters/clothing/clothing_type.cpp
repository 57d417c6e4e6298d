/*
 * Ties avatar categories to the slots that clothes fill in a level, and picks templates for loose
 * clothes. One table serves both directions: a category finds its slot by itself or through its
 * parent, and a slot gives back the category of its row. The template lookups are separate from
 * the table and go by category alone. They hold no state, so the order of calls does not matter.
 */
#include "game/level/characters/clothing/clothing_type.h"

#include "framework/utils/logging.h"

namespace game {

namespace {

struct Slot {
  ClothingType type;
  /// Its subcategories fill the slot too.
  CategoryType category;
};

// A slot needs one row here to be found in either direction. Rows are searched from the top and
// the first match wins, so two rows should not claim the same category.
constexpr Slot kSlots[] = {
    {ClothingType::Shirt, CategoryType::Shirt},
    {ClothingType::Jacket, CategoryType::Jacket},
    {ClothingType::Pants, CategoryType::Bottom},
    {ClothingType::Hat, CategoryType::Hat},
    {ClothingType::Shoes, CategoryType::Legs_Shoes},
    {ClothingType::Socks, CategoryType::Legs_Socks},
    {ClothingType::BodyBags, CategoryType::Accessories_Body_Bags},
    {ClothingType::Glasses, CategoryType::Accessories_Face_Glasses},
    {ClothingType::OnePiece, CategoryType::Onepiece},
    {ClothingType::Gloves, CategoryType::Accessories_Body_Gloves},
    {ClothingType::Neck, CategoryType::Accessories_Body_Neck},
};

}  // namespace

ClothingType GetLevelClothingType(CategoryType category) {
  // Must come before the loop, where a Jacket parent would match the Jacket row and make the piece
  // removable.
  if (category == CategoryType::Jacket_Jobs) return ClothingType::None;
  for (const Slot& slot : kSlots) {
    // The row's own category and its direct children match. Legs_Shoes matches its row by itself,
    // so shoes and socks stay apart even if they share a parent.
    if (slot.category == category || slot.category == GetParentCategory(category)) return slot.type;
  }
  return ClothingType::None;
}

// None has no row, so asking for it is logged and gives None back.
CategoryType GetParentCategoryType(ClothingType clothingType) {
  const auto* slot = std::ranges::find(kSlots, clothingType, &Slot::type);
  if (slot != std::end(kSlots)) return slot->category;
  Utils::LogNoCaseFound("clothingType", clothingType);
  return CategoryType::None;
}

std::string_view GetHangableItemPrefabName(CategoryType category) {
  // Has to be asked before the switch, which sees just the parent and could not tell bags from
  // other accessories.
  if (category == CategoryType::Accessories_Body_Bags) return "Clothing_Bag";
  switch (const CategoryType parent = GetParentCategory(category)) {
    case CategoryType::Bottom: return "Clothing_Bottom";
    case CategoryType::Hat: return "Clothing_Hat";
    case CategoryType::Jacket: return "Clothing_Jacket";
    case CategoryType::Legs: return "Clothing_Shoes";
    case CategoryType::Onepiece: return "Clothing_OnePiece";
    case CategoryType::Shirt: return "Clothing_Shirt";
    // Logs and then leaves the switch, so the base template below is what the caller gets.
    default: Utils::LogNoCaseFound("parentCategoryType", parent);
  }
  return "BasePrefabs/HangableClothingItem_Base";
}

std::string_view GetHangableSingleStateItemPrefabName(CategoryType category) {
  if (category == CategoryType::Accessories_Face_Glasses) return "Clothing_Classes";
  if (category == CategoryType::Accessories_Body_Neck) return "Clothing_Neck";
  Utils::LogNoCaseFound("categoryType", category);
  return "BasePrefabs/HangableClothingSingleStateItem_Base";
}

// Having no simple template is a normal answer here, so nothing is logged.
std::optional<std::string_view> TryGetSimpleItemPrefabName(CategoryType category) {
  if (category == CategoryType::Accessories_Face_Glasses) return "Clothing_Glasses";
  if (category == CategoryType::Legs_Shoes) return "Clothing_Shoes";
  return std::nullopt;
}

}  // namespace game
