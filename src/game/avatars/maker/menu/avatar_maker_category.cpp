/*
 * Makes the category buttons behave as two radio groups, one for the bar and one for the
 * subcategory row. A click only raises a static event; each button that has had Init hears it and
 * updates its own pressed state. The button that becomes pressed fetches the marker shared by its
 * group.
 */
#include "game/avatars/maker/menu/avatar_maker_category.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite_image.h"
#include "framework/sound/sound_manager.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "game/avatars/maker/menu/avatar_maker_categories_manager.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerCategory, Component, _categoryType, _pressedSprite);
REGISTER_COMPONENT(AvatarMakerSubcategory, AvatarMakerCategory);

namespace {
constexpr float kIndicatorSeconds = 0.25f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopIntervalSeconds = 0.25f;
}  // namespace

void AvatarMakerCategory::Init(RectTransform& indicator) {
  _indicator = indicator;
  OnCategoryButtonClickAction.Add(this, &AvatarMakerCategory::OnCategoryButtonClick);
}

void AvatarMakerCategory::ForceClick() {
  if (_isPressed) return;
  OnCategoryButtonClickAction(_categoryType);
  SoundManager::instance->Play("Button Click 3");
}

// Clicks of the other kind are ignored, and within a kind the button whose category matches is
// pressed while the rest are released.
void AvatarMakerCategory::OnCategoryButtonClick(CategoryType category) {
  // A parent stays selected while the player moves among its subcategories.
  if (IsSubcategory(category) == IsSubcategory(_categoryType)) SetPressed(category == _categoryType);
}

void AvatarMakerCategory::SetCategory(CategoryType category, const Shared<Sprite>& picture) {
  _categoryType = category;
  GetComponent<SpriteImage>()->SetSprite(picture);
}

void AvatarMakerCategory::SetPressed(bool isPressed) {
  if (std::exchange(_isPressed, isPressed) == isPressed) return;
  GetComponent<SpriteImage>()->SetOverrideSprite(isPressed ? _pressedSprite : nullptr);
  if (isPressed) AnimateIndicator();
}

void AvatarMakerCategory::AnimateIndicator() {
  // The marker is shared, so it may still be growing at another button. It jumps here and grows
  // from nothing instead of travelling.
  Tween::CancelAll(_indicator);
  _indicator->GetObject().SetPosition(GetObject().GetPosition());
  _indicator->GetObject().SetLocalScale(0);
  Tween::Scale(_indicator, 1, kIndicatorSeconds).With(Ease::OutSine);
}

void AvatarMakerSubcategory::SetSubcategoryData(const SubcategoryData& data) {
  // A pop left over from the previous row would otherwise scale the button up again before its
  // turn.
  Tween::CancelAll(this);
  GetObject().SetLocalScale(0);
  SetCategory(data.CategoryType, data.Sprite);
}

void AvatarMakerSubcategory::OnPointerClick(const PointerEvent&) {
  // The row lingers for a moment after the player has chosen something else in the bar.
  const CategoryType chosen = AvatarMakerManager::Instance->GetCategoriesManager().GetCurrentCategoryType();
  // While a parent itself is the current choice, its row isn't filled yet, so taps are dropped
  // then too.
  if (IsSubcategory(chosen) && GetParentCategory(chosen) == GetParentCategory(GetCategoryType())) ForceClick();
}

void AvatarMakerSubcategory::AnimatePunchScale(int placeInRow) {
  // The first button starts at once and the one at place 2 waits 2 * 0.25 = 0.5 seconds.
  Tween::Scale(this, 1, kPopSeconds).With(Ease::OutBack).Delay(static_cast<float>(placeInRow) * kPopIntervalSeconds);
}

}  // namespace game
