/*
 * Swaps the entries of the list when a category is chosen. The click event shrinks the current
 * entries and starts a routine that waits for them, sets scroll position, spacing and columns, has
 * the menu fill CurrentItems, deals the entries out over the columns and lets them grow. The
 * scroll position is remembered when the menu closes and used again if the same category comes
 * back.
 */
#include "game/maker/menu/level_maker_menu_items_animator.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/line_layout.h"
#include "framework/utils/screen_type.h"
#include "game/maker/menu/level_maker_menu.h"
#include "game/maker/menu/level_maker_menu_animator.h"
#include "game/maker/menu/level_maker_menu_category_item.h"
#include "game/maker/menu/level_maker_menu_scroll_item.h"

namespace game {

using LevelMaker::CategoryType;

REGISTER_COMPONENT(LevelMakerMenuItemsAnimator, Component, _menu, _scrollRect, _horizontalLayoutGroup, _columns);

namespace {

/// By category, from `Appliances` on.
constexpr std::array<int, 15> kColumns{1, 1, 2, 3, 1, 2, 1, 1, 3, 1, 3, 1, 1, 1, 1};

struct Spacing {
  float columnSpacing;
  float columnBottomPadding;
  float rowSpacing;
  float rowTopPadding;
};

bool IsTextureCategory(CategoryType category) {
  return category == CategoryType::WallTexture || category == CategoryType::FloorTexture;
}

Spacing GetSpacing(CategoryType category) {
  if (IsTextureCategory(category)) return {5, 20, 5, Utils::IsWideScreen() ? 20.f : 10.f};
  return {50, 35, 30, 20};
}

}  // namespace

void LevelMakerMenuItemsAnimator::OnCreate() {
  LevelMakerMenuAnimator::OnMenuSetActiveAction.Add(this, &LevelMakerMenuItemsAnimator::OnMenuSetActive);
  LevelMakerMenuCategoryItem::OnCategoryItemClickAction.Add(this, &LevelMakerMenuItemsAnimator::OnCategoryItemClick);
}

int LevelMakerMenuItemsAnimator::GetNumberOfColumns(CategoryType category) {
  const int value = static_cast<int>(category);
  // Category values count from 1 and the table from 0: value 4 reads kColumns[3], which is 3.
  // Outside 1 to 15 the answer is one column.
  if (value < 1 || value > static_cast<int>(kColumns.size())) {
    Log::Error("No case found for categoryType[{}]", ToString(category));
    return 1;
  }
  return kColumns[value - 1];
}

float LevelMakerMenuItemsAnimator::GetItemWidth(CategoryType category) {
  const bool wide = Utils::IsWideScreen();
  // Texture entries have a fixed width, whatever their column count.
  if (IsTextureCategory(category)) return wide ? 155 : 98;
  switch (GetNumberOfColumns(category)) {
    case 1: return wide ? 450 : 280;
    case 2: return wide ? 210 : 125;
    case 3: return wide ? 118 : 61;
    default: return 0;
  }
}

void LevelMakerMenuItemsAnimator::OnMenuSetActive(bool value) {
  // Opening needs nothing here, since the edit click that opens the menu also has the category
  // announced.
  if (value) return;
  _currentScrollRectVerticalNormalizedPosition = _scrollRect->GetNormalizedPosition().y;
  ScaleThumbs(false, true);
}

void LevelMakerMenuItemsAnimator::OnCategoryItemClick(CategoryType category) {
  _currentNumberOfColumns = GetNumberOfColumns(category);
  const float time = ScaleThumbs(false, false);
  // A second choice during the wait replaces the first, so only the latest category is filled in.
  _setupThumbsRoutine.Stop();
  _setupThumbsRoutine = StartRoutine(AfterThumbsScaleDownAnimation(time, category));
}

float LevelMakerMenuItemsAnimator::ScaleThumbs(bool show, bool immediate) {
  const float seconds = immediate ? kImmediateSeconds : kSeconds;
  for (const LevelMakerMenu::ScrollItem& entry : _menu->CurrentItems) {
    if (!entry.item) continue;
    Tween::CancelAll(entry.item);
    Tween::Scale(entry.item, show ? 1 : 0, seconds).With(show ? Ease::OutBack : Ease::InBack);
  }
  return seconds;
}

Routine LevelMakerMenuItemsAnimator::AfterThumbsScaleDownAnimation(float time, CategoryType category) {
  // PopulateItemsScroll hides the old entries at once, so without this wait their shrinking would
  // not be seen.
  co_await Seconds(time);
  // A new category starts at 1; the same one, as after reopening, gets back the position saved on
  // closing.
  if (category != _lastCategoryType) {
    _lastCategoryType = category;
    _currentScrollRectVerticalNormalizedPosition = 1;
  }
  _scrollRect->SetNormalizedPosition(kVertical, _currentScrollRectVerticalNormalizedPosition);

  const Spacing spacing = GetSpacing(category);
  for (const Ref<VerticalLayout>& column : _columns) {
    column->SetSpacing(spacing.columnSpacing);
    column->SetPadding(&Padding::bottom, spacing.columnBottomPadding);
  }
  _horizontalLayoutGroup->SetSpacing(spacing.rowSpacing);
  _horizontalLayoutGroup->SetPadding(&Padding::top, spacing.rowTopPadding);

  for (size_t i = 0; i < _columns.size(); ++i) {
    _columns[i]->GetObject().SetActive(static_cast<int>(i) < _currentNumberOfColumns);
  }

  _menu->PopulateItemsScroll(category);

  // The smaller of the wanted and the existing columns. At 0 the entries stay under the parent
  // that the menu gave them, and the remainder below is not computed.
  const size_t columnCount = std::min(_columns.size(), static_cast<size_t>(_currentNumberOfColumns));
  const float width = GetItemWidth(category);
  const std::vector<LevelMakerMenu::ScrollItem> items = _menu->CurrentItems;
  for (size_t k = 0; k < items.size(); ++k) {
    if (!items[k].item) continue;
    // Dealt out in turn: with three columns, entries 0, 3 and 6 go to the first.
    if (columnCount > 0) items[k].item->GetObject().SetParent(&_columns[k % columnCount]->GetObject(), false);
    items[k].item->SetWidth(width);
  }
  ScaleThumbs(true, false);
}

}  // namespace game
