/*
 * Answers questions about categories from one table of families, searched for the family that
 * lists a given subcategory. The members of a family are either sisters, which exclude one another
 * and share colours, or parts that can be worn together. A category that no family lists counts as
 * its own parent and has no sisters.
 */
#include "game/avatars/category_type.h"

namespace game {
namespace {

using enum CategoryType;

struct Family {
  CategoryType parent;
  std::vector<CategoryType> subcategories;
  /// They exclude one another, and share their colours.
  bool areSisters;
};

// Jacket_Jobs is in no family: listed under Jacket, it would exclude the other jackets and could
// not be worn over them.
const Family kFamilies[] = {
    {Accessories,
     {Accessories_Face_General, Accessories_Face_Glasses, Accessories_Face_Piercing, Accessories_Body_Bags,
      Accessories_Body_Bracelets, Accessories_Body_Gloves, Accessories_Body_Neck},
     false},
    {Bottom, {Bottom_Casual, Bottom_Formal, Bottom_Jobs, Bottom_Special}, true},
    {Hair, {Hair_Back, Hair_Facial, Hair_Front}, false},
    {Hat, {Hat_A, Hat_B, Hat_C, Hat_D}, true},
    {Jacket, {Jacket_Casual, Jacket_Formal, Jacket_Special}, true},
    {Legs, {Legs_Shoes, Legs_Socks}, false},
    {Onepiece, {Onepiece_Casual, Onepiece_Formal, Onepiece_Special}, true},
    {Shirt, {Shirt_Casual, Shirt_Formal, Shirt_Jobs, Shirt_Special}, true},
};

const Family* FindFamily(CategoryType subcategory) {
  for (const Family& family : kFamilies) {
    if (Contains(family.subcategories, subcategory)) return &family;
  }
  return nullptr;
}

}  // namespace

CategoryType GetParentCategory(CategoryType category) {
  const Family* family = FindFamily(category);
  return family ? family->parent : category;
}

CategoryType GetParentColorCategory(CategoryType category) {
  // An apron is worn along with a jacket, but matches it.
  if (category == Jacket_Jobs) return Jacket;
  // Shirt_Casual gives Shirt, but Hair_Back stays Hair_Back, because the parts of the hair are not
  // sisters and keep their own colours.
  return IsSisterCategoriesUnderSameSlot(category) ? GetParentCategory(category) : category;
}

bool IsSubcategory(CategoryType category) { return FindFamily(category) != nullptr; }

bool IsParentCategory(CategoryType category) {
  return std::ranges::any_of(kFamilies, [&](const Family& family) { return family.parent == category; });
}

bool IsDeletable(CategoryType category) {
  // Hat_A may go, since its parent is Hat. Shirt_Casual may not, since its parent is on the list.
  if (IsSubcategory(category)) return !Contains(std::array{Bottom, Onepiece, Shirt}, GetParentCategory(category));
  return !Contains(std::array{Eyes, Mouth, CategoryType::Skin, Size}, category);
}

bool IsChangeable(CategoryType category) {
  return !Contains(std::array{None, CategoryType::Skin, Body_Shadow, Ear_Shadow, Misc, Size}, category);
}

std::vector<CategoryType> GetSisterCategories(CategoryType category, bool excludeSelfFromList) {
  if (!IsSisterCategoriesUnderSameSlot(category)) return {};
  // The check above has already found a family, so the pointer is not null here. Hat_B without
  // itself gives Hat_A, Hat_C and Hat_D.
  std::vector<CategoryType> sisters = FindFamily(category)->subcategories;
  if (excludeSelfFromList) RemoveFirst(sisters, category);
  return sisters;
}

bool IsSisterCategoriesUnderSameSlot(CategoryType category) {
  const Family* family = FindFamily(category);
  return family && family->areSisters;
}

std::vector<CategoryType> GetHiddenCategories(CategoryType category) {
  switch (category) {
    case Accessories_Face_General: return {Accessories_Face_Glasses, Accessories_Face_Piercing};
    case Accessories_Body_Bags: return {Accessories_Body_Bracelets, Accessories_Body_Gloves, Accessories_Body_Neck};
    case Back_A: return {Back_B};
    case Face_Cheeks: return {Face_Complexion};
    default: return {None};
  }
}

MaterialConfig GetMaterialConfig(CategoryType category) {
  // Going by the parent gives Hair_Back, Hair_Facial and Hair_Front the one setting of Hair.
  switch (GetParentCategory(category)) {
    case Eyes: return {.isGradient = true, .useRotation = true};
    case Hair: return {.isGradient = true, .colorType = VrelSpriteColorType::Overlay};
    default: return {};
  }
}

}  // namespace game
