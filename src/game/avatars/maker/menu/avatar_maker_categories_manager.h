#pragma once

#include "engine/tween/tween.h"
#include "game/avatars/maker/menu/avatar_maker_category.h"

namespace engine {
class GridLayout;
}

namespace game {

/// The bar of categories, and the row of subcategories that slides in above the grid for those that have some.
class AvatarMakerCategoriesManager : public Component {
  ENGINE_TYPE(AvatarMakerCategoriesManager);

 public:
  static constexpr float SUBCATEGORIES_ANIMATION_SPEED = 1000;

  /// Opens on the skin tones at the end of the frame.
  void Init();
  CategoryType GetCurrentCategoryType() const { return _currentCategoryType; }
  /// Opens the row for a parent, and closes it for a category that stands alone.
  void AnimateSubcategoriesIfNeeded(CategoryType category);

 private:
  void InitButtons();
  void AnimateSubcategories(bool open);
  void OpenRow();
  Tween SlideRow(Vector2 position, float speed);

  // Settings
  /// Holds the category buttons.
  Ref<GridLayout> _gridLayoutGroup;
  Ref<RectTransform> _indicator;
  /// Holds the subcategory buttons. It is placed where it is when open.
  Ref<RectTransform> _subcategoriesParent;
  Ref<RectTransform> _subcategoryIndicator;
  /// Keeps room for the row.
  Ref<SceneObject> _subcategoriesArea;
  OrderedMap<CategoryType, std::vector<SubcategoryData>> _subcategoriesData;
  Vector2 _disabledSubcategoriesAnchoredPosition{0, 67.5f};

  Vector2 _enabledSubcategoriesAnchoredPosition{0, 0};
  std::vector<Ref<AvatarMakerSubcategory>> _subcategories;
  CategoryType _currentCategoryType = CategoryType::None;
  Tween _slide;
};

}  // namespace game
