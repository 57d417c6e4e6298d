/*
 * Tracks the chosen category and drives the row of subcategory buttons, which are reused for every
 * parent. A click is recorded through the static category event. Opening a row closes it first,
 * refills the buttons while they are out of the way, then slides it back and pops them in. A
 * choice made during the closing slide wins, because the row's content is looked up only when that
 * slide ends.
 */
#include "game/avatars/maker/menu/avatar_maker_categories_manager.h"

#include "engine/render/sprite.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout.h"
#include "framework/utils/screen_type.h"
#include "framework/utils/timers.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerCategoriesManager, Component, _gridLayoutGroup, _indicator, _subcategoriesParent,
                   _subcategoryIndicator, _subcategoriesArea, _subcategoriesData,
                   _disabledSubcategoriesAnchoredPosition);

namespace {
constexpr float kTabletBarWidth = 85;
constexpr Vector2 kTabletCellSize{78, 79.5f};
}  // namespace

void AvatarMakerCategoriesManager::Init() {
  if (!Utils::IsWideScreen()) {
    GetComponent<RectTransform>()->SetWidth(kTabletBarWidth);
    _gridLayoutGroup->SetCellSize(kTabletCellSize);
    _indicator->SetSize(kTabletCellSize);
  }
  // The open position is read from the scene, so this must come before the row is moved to its
  // closed place.
  _enabledSubcategoriesAnchoredPosition = _subcategoriesParent->GetAnchoredPosition();
  _subcategoriesParent->SetAnchoredPosition(_disabledSubcategoriesAnchoredPosition);
  _subcategories = _subcategoriesParent->GetComponentsInChildren<AvatarMakerSubcategory>(Include::Inactive);
  AvatarMakerCategory::OnCategoryButtonClickAction.Add(
      this, [this](CategoryType category) { _currentCategoryType = category; });
  Utils::ExecuteAfterEndOfFrame(*this, [this] { InitButtons(); });
}

void AvatarMakerCategoriesManager::InitButtons() {
  for (const Ref<AvatarMakerSubcategory>& button : _subcategories) button->Init(*_subcategoryIndicator);
  for (const Ref<AvatarMakerCategory>& button : _gridLayoutGroup->GetComponentsInChildren<AvatarMakerCategory>()) {
    // Init subscribes the button to the click event, so it has to precede ForceClick, or the
    // button wouldn't mark itself as selected.
    button->Init(*_indicator);
    if (button->GetCategoryType() == CategoryType::Skin) button->ForceClick();
  }
}

void AvatarMakerCategoriesManager::AnimateSubcategoriesIfNeeded(CategoryType category) {
  // Subcategories leave the row as it is. This also keeps the ForceClick in OpenRow from closing
  // the row it is opening.
  if (!IsSubcategory(category)) AnimateSubcategories(IsParentCategory(category));
}

void AvatarMakerCategoriesManager::AnimateSubcategories(bool open) {
  _subcategoriesArea->SetActive(open);
  SlideRow(_disabledSubcategoriesAnchoredPosition, 2 * SUBCATEGORIES_ANIMATION_SPEED).OnComplete(this, [this, open] {
    // ForceClick ignores a pressed button, so all are released before they take on new meanings.
    for (const Ref<AvatarMakerSubcategory>& button : _subcategories) button->ForceDisable();
    if (open) OpenRow();
  });
}

void AvatarMakerCategoriesManager::OpenRow() {
  // The player may have moved on while the row was closing.
  const std::vector<SubcategoryData>* row = _subcategoriesData.Find(GetParentCategory(_currentCategoryType));
  if (!row) return;
  for (int i = 0; i < Count(_subcategories); ++i) {
    // With five buttons and a row of three, places 0 to 2 are shown and 3 and 4 hidden.
    _subcategories[i]->GetObject().SetActive(i < Count(*row));
    if (i < Count(*row)) _subcategories[i]->SetSubcategoryData((*row)[i]);
  }
  // The marker copies the first button's position on the click below, so the layout must be
  // settled by then.
  Layout::Flush();
  _subcategories.front()->ForceClick();

  SlideRow(_enabledSubcategoriesAnchoredPosition, SUBCATEGORIES_ANIMATION_SPEED).OnComplete(this, [this] {
    for (int i = 0; i < Count(_subcategories); ++i) _subcategories[i]->AnimatePunchScale(i);
  });
}

Tween AvatarMakerCategoriesManager::SlideRow(Vector2 position, float speed) {
  _slide.Cancel();
  _slide = Tween::MoveAnchored(_subcategoriesParent, position, Speed(speed));
  return _slide;
}

}  // namespace game
