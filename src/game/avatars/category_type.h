#pragma once

#include "game/core/utils/sprite_color.h"
#include "game/game.h"

namespace game {

/// What a skin of the avatar dresses. An avatar wears at most one skin of each. Saves hold the numbers.
ENGINE_ENUM(CategoryType, None, Accessories, Accessories_Face_General, Accessories_Face_Glasses,
            Accessories_Face_Piercing, Accessories_Body_Feet, Accessories_Body_Bags, Accessories_Body_Bracelets,
            Accessories_Body_Gloves, Accessories_Body_Neck, Back_A = 11, Back_B, Bottom, Bottom_Casual, Bottom_Formal,
            Bottom_Jobs, Bottom_Special, Eyebrows, Eyes, Face_Cheeks, Face_Complexion, Hair, Hair_Back, Hair_Facial,
            Hair_Front, Hat, Hat_A, Hat_B, Hat_C, Hat_D = 31, Jacket, Jacket_Casual, Jacket_Formal, Jacket_Jobs,
            Jacket_Special, Legs, Legs_Shoes, Legs_Socks, Mouth, Onepiece, Onepiece_Casual, Onepiece_Formal,
            Onepiece_Special, Shirt, Shirt_Casual, Shirt_Formal, Shirt_Jobs, Shirt_Special, Skin, Body_Shadow,
            Ear_Shadow, Misc, Size);

/// How the skins of a category take their colours.
struct MaterialConfig {
  /// From colour A at the top to colour B at the bottom. Otherwise colour A alone.
  bool isGradient = false;
  bool useRotation = false;
  VrelSpriteColorType colorType = VrelSpriteColorType::Multiply;
};

/// The category itself, unless it is a subcategory.
CategoryType GetParentCategory(CategoryType category);
/// The one under which its colours are remembered: every shirt takes the colours of the last.
CategoryType GetParentColorCategory(CategoryType category);
bool IsSubcategory(CategoryType category);
/// It has subcategories, and no skins of its own.
bool IsParentCategory(CategoryType category);
/// The avatar maker lets the player take it off.
bool IsDeletable(CategoryType category);
/// It offers a choice of skins, unlike the body itself.
bool IsChangeable(CategoryType category);

/// Those that dress the same place and so exclude one another, by number. Empty for a category without rivals.
std::vector<CategoryType> GetSisterCategories(CategoryType category, bool excludeSelfFromList);
bool IsSisterCategoriesUnderSameSlot(CategoryType category);
/// Those that the avatar maker shows on this one's page. For most, only `None`.
std::vector<CategoryType> GetHiddenCategories(CategoryType category);
MaterialConfig GetMaterialConfig(CategoryType category);

}  // namespace game
