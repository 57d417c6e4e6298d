/*
 * Makes the category buttons act as one group through a static event: whichever button announces a
 * category, the others compare it with their own and set their highlight to match. The menu hands
 * itself to the buttons through Init. From then on an edit click has the button of the current
 * category announce it again, which gets the list filled anew on opening.
 */
#include "game/maker/menu/level_maker_menu_category_item.h"

#include "engine/tween/tween.h"
#include "engine/ui/sprite_image.h"
#include "framework/sound/sound_manager.h"
#include "game/maker/menu/level_maker_menu.h"
#include "game/maker/menu/level_maker_menu_animator.h"

namespace game {

using LevelMaker::CategoryType;

REGISTER_COMPONENT(LevelMakerMenuCategoryItem, GameUIElement, _categoryType, _background, _image);

void LevelMakerMenuCategoryItem::OnCreate() {
  OnCategoryItemClickAction.Add(this, &LevelMakerMenuCategoryItem::OnCategoryItemClick);
  LevelMakerMenuAnimator::OnMenuSetActiveAction.Add(this, &LevelMakerMenuCategoryItem::OnBarSetActive);
  LevelMakerMenuEditButton::OnEditButtonClickAction.Add(this, &LevelMakerMenuCategoryItem::OnEditButtonClick);
  if (_background) _background->SetActive(false);
}

void LevelMakerMenuCategoryItem::Init(LevelMakerMenu& menu) {
  _menu = &menu;
  CallOnClickActionIfNeeded();
  _didInit = true;
}

void LevelMakerMenuCategoryItem::CallOnClickActionIfNeeded() {
  // _isChosen is not tested here, unlike in a press: reopening the menu must announce a category
  // that is already chosen.
  if (_menu && _menu->CurrentCategoryType == _categoryType) OnCategoryItemClickAction(_categoryType);
}

void LevelMakerMenuCategoryItem::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || _isChosen) return;
  SoundManager::instance->Play("Button Click 3");
  OnCategoryItemClickAction(_categoryType);
}

void LevelMakerMenuCategoryItem::OnCategoryItemClick(CategoryType category) {
  _isChosen = category == _categoryType;
  if (_background) _background->SetActive(_isChosen);
}

void LevelMakerMenuCategoryItem::OnBarSetActive(bool value) {
  Tween::CancelAll(this);
  if (value) {
    // The sibling index staggers the pops: index 4 waits 0.2 seconds and is done at 0.45.
    const auto index = static_cast<float>(GetObject().GetSiblingIndex());
    Tween::Scale(this, 1, kPopSeconds).Delay(kPopStagger * index).With(Ease::OutBack);
  } else {
    Tween::Scale(this, 0, kShrinkSeconds).With(Ease::InBack);
  }
}

void LevelMakerMenuCategoryItem::OnEditButtonClick() {
  if (_didInit) CallOnClickActionIfNeeded();
}

}  // namespace game
