/*
 * Fills the strip with swatches for a category and slides it in, or slides it out when there is
 * nothing to colour. Choosing a page hides it until it is asked for by category again. The
 * swatches come from a pool and are set up anew each time.
 */
#include "game/avatars/maker/menu/avatar_maker_colors_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/avatar_maker_character_manager.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "game/avatars/maker/menu/avatar_maker_category.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerColorsManager, Component, _scrollRect, _categories, _divider, _skinColors,
                   _colorsByCategoryType);

namespace {
constexpr float kSlideSpeed = 1000;
}

void AvatarMakerColorsManager::Init() {
  // GetX reads positions and widths, so the layout has to be settled first.
  Layout::Flush();
  GetObject().SetLocalX(GetX(false));
  AvatarMakerCategory::OnCategoryButtonClickAction.Add(this, [this] { AnimateColorsInIfNeeded(CategoryType::None); });
  // Random clothes may differ in whether they take colours, so the same category is checked again.
  AvatarMakerCharacterManager::OnRandomizedAction.Add(this, [this] { AnimateColorsInIfNeeded(_category); });
}

void AvatarMakerColorsManager::AnimateColorsInIfNeeded(CategoryType category) {
  _category = category;
  const std::span<const AvatarMakerColor> colors = GetColors(category);
  if (colors.empty() || !AvatarMakerManager::Instance->GetSkinsManager().IsColorable(category)) return Animate(false);

  _colorThumbs.Show(Count(colors), _scrollRect->GetContent().GetObject());
  for (int i = 0; i < Count(colors); ++i) _colorThumbs[i].Init(colors[i], category);
  _scrollRect->SetNormalizedPosition(kVertical, 1);
  Animate(true);
}

AvatarMakerColor AvatarMakerColorsManager::GetRandomColor(CategoryType category) const {
  const std::span<const AvatarMakerColor> colors = GetColors(category);
  return colors.empty() ? AvatarMakerColor{Color::White(), Color::White(), Color::White()} : Random::Pick(colors);
}

std::span<const AvatarMakerColor> AvatarMakerColorsManager::GetColors(CategoryType category) const {
  // Skin tones have a list of their own; subcategories share the list of their parent.
  const auto* list =
      category == CategoryType::Skin ? &_skinColors : _colorsByCategoryType.Find(GetParentCategory(category));
  if (!list) return {};
  return (*list)->AvatarMakerColors;
}

float AvatarMakerColorsManager::GetX(bool isShown) const {
  const float barX = _categories->GetObject().GetLocalPosition().x;
  if (!isShown) return barX + OFFSET;
  // The strip ends up left of the bar with the divider between. For a bar at 300 that is 85 wide,
  // a divider of 4 and a strip of 60, x is 300 - 42.5 - 4 - 30 = 223.5; hidden, it is 350.
  return barX - _categories->GetWidth() / 2 - _divider->GetWidth() - GetComponent<RectTransform>()->GetWidth() / 2;
}

void AvatarMakerColorsManager::Animate(bool show) {
  // Refilling a strip that is already shown doesn't slide it again.
  if (std::exchange(_isShown, show) == show) return;
  Tween::CancelAll(this);
  Tween::MoveLocalX(this, GetX(show), Speed(kSlideSpeed));
}

}  // namespace game
