#pragma once

#include "game/avatars/maker/menu/avatar_maker_color_thumb.h"
#include "game/avatars/maker/menu/cell_pool.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

/// The strip of swatches that slides out from behind the category bar while the chosen skin takes colours.
class AvatarMakerColorsManager : public Component {
  ENGINE_TYPE(AvatarMakerColorsManager);

 public:
  /// How far right of the bar's middle it hides.
  static constexpr float OFFSET = 50;

  void Init();
  bool IsShown() const { return _isShown; }
  /// Shows the swatches for what the avatar wears of the category, or hides when that takes none.
  void AnimateColorsInIfNeeded(CategoryType category);
  /// White for a category without swatches.
  AvatarMakerColor GetRandomColor(CategoryType category) const;

 private:
  std::span<const AvatarMakerColor> GetColors(CategoryType category) const;
  float GetX(bool isShown) const;
  void Animate(bool show);

  // Settings
  Ref<ScrollView> _scrollRect;
  /// These two are its siblings.
  Ref<RectTransform> _categories;
  Ref<RectTransform> _divider;
  Shared<AvatarMakerColorsList> _skinColors;
  /// By parent category.
  OrderedMap<CategoryType, Shared<AvatarMakerColorsList>> _colorsByCategoryType;

  CellPool<AvatarMakerColorThumb> _colorThumbs{"AvatarMaker/Prefabs/ColorThumb"};
  /// What the swatches are for. None from the choice of a page until it is filled.
  CategoryType _category = CategoryType::None;
  bool _isShown = false;
};

}  // namespace game
