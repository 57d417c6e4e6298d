#pragma once

#include "game/game.h"
#include "game/maker/menu/category_type.h"

namespace engine {
class HorizontalLayout;
class ScrollView;
class VerticalLayout;
}  // namespace engine

namespace game {

class LevelMakerMenu;

/// Lays out the entries of the maker's menu for the chosen category: the old ones shrink away, the columns are set up
/// for the new category, and its entries grow in.
class LevelMakerMenuItemsAnimator : public Component {
  ENGINE_TYPE(LevelMakerMenuItemsAnimator);

 public:
  static int GetNumberOfColumns(LevelMaker::CategoryType category);
  static float GetItemWidth(LevelMaker::CategoryType category);

  /// The seconds that it takes.
  float ScaleThumbs(bool show, bool immediate);

 private:
  static constexpr float kImmediateSeconds = 0.2f;
  static constexpr float kSeconds = 0.25f;

  void OnCreate() override;
  void OnMenuSetActive(bool value);
  void OnCategoryItemClick(LevelMaker::CategoryType category);
  Routine AfterThumbsScaleDownAnimation(float time, LevelMaker::CategoryType category);

  // Settings
  Ref<LevelMakerMenu> _menu;
  Ref<ScrollView> _scrollRect;
  Ref<HorizontalLayout> _horizontalLayoutGroup;
  std::vector<Ref<VerticalLayout>> _columns;

  RoutineHandle _setupThumbsRoutine;
  int _currentNumberOfColumns = 1;
  LevelMaker::CategoryType _lastCategoryType = LevelMaker::CategoryType::None;
  float _currentScrollRectVerticalNormalizedPosition = 1;
};

}  // namespace game
