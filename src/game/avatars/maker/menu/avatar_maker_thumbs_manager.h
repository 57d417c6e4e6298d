/*
 * Declares a grid page whose content is replaced whenever another category is clicked. The pool
 * keeps its cells between pages, and two maps remember pictures and scroll positions by category.
 * One routine handle and one tween carry the change of page, so that a newer click can replace
 * what an older one began.
 */
#pragma once

#include "engine/tween/tween.h"
#include "game/avatars/maker/menu/avatar_maker_thumb.h"
#include "game/avatars/maker/menu/cell_pool.h"

namespace engine {
class GridLayout;
class ScrollView;
}  // namespace engine

namespace game {

/// The scrolling grid of all that the chosen category offers.
class AvatarMakerThumbsManager : public Component {
  ENGINE_TYPE(AvatarMakerThumbsManager);

 public:
  static constexpr float WIDE_WIDTH = 685;
  static constexpr float IPAD_WIDTH = 465;
  static constexpr float WideIpadRatio = IPAD_WIDTH / WIDE_WIDTH;
  // Shared by the shrink, the wait before refilling, the growth and the scroll, which keeps them
  // in step.
  static constexpr float SCALE_ANIMATION_TIME = 0.25f;

  void Init();

 private:
  using Choices = std::vector<AvatarMakerThumb::Choice>;

  /// How the cells of a page look and lie.
  struct PageStyle {
    Shared<Sprite> background;
    Shared<Sprite> frame;
    /// Taken off the frame's size.
    float inset;
    int columns;
    float spacing;
    float margin;
  };

  void OnThumbClick(AvatarMakerThumb& thumb);
  void OnCategoryButtonClick(CategoryType category);
  void SyncSelection();
  void ScaleThumbs(bool grow);

  Routine SetupThumbs(CategoryType category);
  void FillPage(CategoryType category);
  // Empty for a category that has no page.
  std::optional<PageStyle> FindPageStyle(CategoryType category) const;
  void SetupGridLayoutGroup(const PageStyle& style);
  Choices ListChoices(CategoryType category);
  const std::vector<Shared<Sprite>>& GetPictures(CategoryType category);
  void RestoreScrollPosition(CategoryType category);

  // Settings
  /// Also offers the skins that only premade characters wear.
  bool _includePremade = false;
  Ref<ScrollView> _scrollRect;
  Ref<GridLayout> _gridLayoutGroup;
  Shared<Sprite> _smallThumbSprite;
  Shared<Sprite> _smallFrameSprite;
  Shared<Sprite> _bigThumbSprite;
  Shared<Sprite> _bigFrameSprite;
  Shared<Sprite> _skinColorThumbSprite;
  Shared<Sprite> _skinColorFrameSprite;
  Shared<AvatarMakerColorsList> _skinColors;

  CellPool<AvatarMakerThumb> _thumbs{"AvatarMaker/Prefabs/Thumb"};
  RoutineHandle _setupThumbs;
  Tween _scrollTween;
  // Holds the lists already filtered and sorted, so GetPictures does that work once for each
  // category.
  std::map<CategoryType, std::vector<Shared<Sprite>>> _itemSpritesByCategoryType;
  // Has no entry for a category until a thumb of it is clicked, and its page then stays at the
  // start.
  OrderedMap<CategoryType, float> _verticalNormalizedPositionByCategoryType;
};

}  // namespace game
