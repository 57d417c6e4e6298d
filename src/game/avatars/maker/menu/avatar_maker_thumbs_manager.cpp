/*
 * Fills a scrolling grid with the thumbs of the chosen category and swaps one page for the next. A
 * category click shrinks the cells on show and restarts a routine that waits for the shrink, fills
 * the new page, grows it and scrolls to the position stored for that category, if there is one.
 * Pictures are loaded once per category and kept in a map, while the cells come from a pool that
 * must be sized before they are indexed. Thumb clicks, deletions and randomizing end in the same
 * refresh of the selection.
 */
#include "game/avatars/maker/menu/avatar_maker_thumbs_manager.h"

#include <charconv>

#include "engine/render/sprite.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "framework/utils/screen_type.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/maker/avatar_maker_character_manager.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "game/avatars/maker/menu/avatar_maker_categories_manager.h"
#include "game/avatars/maker/menu/avatar_maker_category.h"
#include "game/avatars/maker/menu/avatar_maker_colors_manager.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerThumbsManager, Component, _includePremade, _scrollRect, _gridLayoutGroup,
                   _smallThumbSprite, _smallFrameSprite, _bigThumbSprite, _bigFrameSprite, _skinColorThumbSprite,
                   _skinColorFrameSprite, _skinColors);

namespace {

// Sort key for a name without a leading number. Being large, it puts such a picture behind those
// with smaller numbers.
constexpr int kUnnumbered = 1000000;

// On a screen that is not wide, cells shrink by the ratio of the two panel widths, 465 / 685 or
// about 0.68, while the column count stays the same.
float GetCellScale() { return Utils::IsWideScreen() ? 1 : AvatarMakerThumbsManager::WideIpadRatio; }

// Reads what stands before the first underscore: "12_hat" gives 12. A name without an underscore
// is read whole, so "7" gives 7.
int NumberOf(const Sprite& picture) {
  const std::string text = picture.GetName().substr(0, picture.GetName().find('_'));
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also succeeds when it stops early, so the end is compared too. Otherwise "12a"
  // would pass as 12.
  if (error == std::errc() && end == text.data() + text.size()) return number;
  Log::ErrorOnce(fmt::format("Failed to parse numberString[{}]", text));
  return kUnnumbered;
}

}  // namespace

void AvatarMakerThumbsManager::Init() {
  if (!Utils::IsWideScreen()) GetComponent<RectTransform>()->SetWidth(IPAD_WIDTH);
  AvatarMakerThumb::OnThumbClickAction.Add(this, &AvatarMakerThumbsManager::OnThumbClick);
  AvatarMakerThumb::OnDeleteAction.Add(this, &AvatarMakerThumbsManager::SyncSelection);
  AvatarMakerCharacterManager::OnRandomizedAction.Add(this, &AvatarMakerThumbsManager::SyncSelection);
  AvatarMakerCategory::OnCategoryButtonClickAction.Add(this, &AvatarMakerThumbsManager::OnCategoryButtonClick);
}

void AvatarMakerThumbsManager::OnThumbClick(AvatarMakerThumb& thumb) {
  // Recorded only on a thumb click, so a page that was merely scrolled does not come back where it
  // was left.
  _verticalNormalizedPositionByCategoryType[thumb.GetCategoryType()] = _scrollRect->GetNormalizedPosition().y;
  SyncSelection();
}

void AvatarMakerThumbsManager::OnCategoryButtonClick(CategoryType category) {
  // A scroll still waiting or running for the old page would otherwise go on moving the new one.
  _scrollTween.Cancel();
  ScaleThumbs(false);
  RestartRoutine(_setupThumbs, SetupThumbs(category));
}

void AvatarMakerThumbsManager::SyncSelection() {
  for (const Ref<AvatarMakerThumb>& thumb : _thumbs.GetShown()) thumb->SyncSelection();
}

void AvatarMakerThumbsManager::ScaleThumbs(bool grow) {
  for (const Ref<AvatarMakerThumb>& thumb : _thumbs.GetShown()) thumb->Scale(grow, SCALE_ANIMATION_TIME);
}

Routine AvatarMakerThumbsManager::SetupThumbs(CategoryType category) {
  // The wait equals the shrink time, so the cells are not refilled while they are still visibly
  // shrinking.
  co_await Seconds(SCALE_ANIMATION_TIME);
  AvatarMakerManager::Instance->GetCategoriesManager().AnimateSubcategoriesIfNeeded(category);
  // The bar now chooses a parent's first subcategory, which starts this again.
  if (IsParentCategory(category)) co_return;

  // The order matters: ScaleThumbs reaches only cells that FillPage has shown, and the scroll
  // tween starts from the position that FillPage sets.
  FillPage(category);
  ScaleThumbs(true);
  RestoreScrollPosition(category);
  AvatarMakerManager::Instance->GetColorsManager().AnimateColorsInIfNeeded(category);
}

void AvatarMakerThumbsManager::FillPage(CategoryType category) {
  const std::optional<PageStyle> style = FindPageStyle(category);
  // Without a style the list stays empty, so the Show call below still hides the cells of the
  // previous page before the error is logged.
  const Choices choices = style ? ListChoices(category) : Choices();
  _thumbs.Show(Count(choices), _gridLayoutGroup->GetObject());
  if (!style) return Log::Error("[{}] is not a valid Category Type!", GetParentCategory(category));

  SetupGridLayoutGroup(*style);
  for (int i = 0; i < Count(choices); ++i) _thumbs[i].Init(choices[i], style->background, style->frame, GetCellScale());
  _scrollRect->SetNormalizedPosition(kVertical, 1);
}

// Goes by the parent, so that subcategories share one look. The four numbers are inset, columns,
// spacing and margin. A parent that is not listed gives an empty result, which FillPage reports.
std::optional<AvatarMakerThumbsManager::PageStyle> AvatarMakerThumbsManager::FindPageStyle(
    CategoryType category) const {
  using enum CategoryType;
  const CategoryType parent = GetParentCategory(category);
  if (parent == Accessories || parent == Mouth) return PageStyle{_smallThumbSprite, _smallFrameSprite, 5, 3, 5, 10};
  if (parent == CategoryType::Skin) return PageStyle{_skinColorThumbSprite, _skinColorFrameSprite, 5, 3, 10, 16};
  const std::array big{Back_A, Bottom, Eyebrows, Eyes, Face_Cheeks, Hair, Hat, Jacket, Legs, Onepiece, Shirt, Size};
  if (Contains(big, parent)) return PageStyle{_bigThumbSprite, _bigFrameSprite, 0, 2, 10, 10};
  return {};
}

void AvatarMakerThumbsManager::SetupGridLayoutGroup(const PageStyle& style) {
  // The inset comes off after scaling and is not scaled itself. A frame of 200 pixels with an
  // inset of 5 gives a cell of 195 on a wide screen and about 131 on a narrow one.
  _gridLayoutGroup->SetCellSize(style.frame->GetSize() * Sprite::kPixelsPerUnit * GetCellScale() - style.inset);
  _gridLayoutGroup->SetColumns(style.columns);
  _gridLayoutGroup->SetSpacing({style.spacing, style.spacing});
  for (const auto edge : {&Padding::left, &Padding::right, &Padding::bottom}) {
    _gridLayoutGroup->SetPadding(edge, style.margin);
  }
}

AvatarMakerThumbsManager::Choices AvatarMakerThumbsManager::ListChoices(CategoryType category) {
  Choices choices;
  if (category == CategoryType::Skin) {
    // Skin tones come from the colour list and carry no picture, so the sprite loading below is
    // skipped for them.
    for (const AvatarMakerColor& tone : _skinColors->AvatarMakerColors) {
      choices.push_back({.category = category, .colorModel = tone});
    }
    return choices;
  }

  std::vector<CategoryType> categories = GetHiddenCategories(category);
  std::erase(categories, CategoryType::None);
  // Put in front, so the category's own pictures come before those of its hidden categories.
  categories.insert(categories.begin(), category);
  for (const CategoryType shown : categories) {
    for (const Shared<Sprite>& picture : GetPictures(shown)) {
      choices.push_back({.category = shown, .picture = picture});
      // The size is read after the push, so the first picture gets 1 and the second 2. The order
      // of the pictures thus decides which body size each one selects.
      if (shown == CategoryType::Size) choices.back().sizeType = static_cast<CharacterSizeType>(choices.size());
    }
  }
  return choices;
}

// The returned reference points into the map, whose entries do not move when others are added. An
// empty result is kept as well, so a category without pictures is not loaded again.
const std::vector<Shared<Sprite>>& AvatarMakerThumbsManager::GetPictures(CategoryType category) {
  const auto [entry, isNew] = _itemSpritesByCategoryType.try_emplace(category);
  std::vector<Shared<Sprite>>& pictures = entry->second;
  if (!isNew) return pictures;

  pictures = Resources::LoadAll<Sprite>(fmt::format("AvatarMaker/Thumbs/{}", category));
  if (category != CategoryType::Size && !_includePremade) {
    // Runs only on the first load, so a later change of _includePremade does not affect a category
    // that is already in the map.
    std::erase_if(pictures, [&](const Shared<Sprite>& picture) {
      return AvatarSpineDataManager::IsMakerExcludedSkin(AvatarMakerThumb::SkinNameOf(category, *picture));
    });
  }
  // Being stable, the sort leaves pictures with equal numbers, and those without one, in the order
  // in which they were loaded.
  std::ranges::stable_sort(pictures, {}, [](const Shared<Sprite>& picture) { return NumberOf(*picture); });
  return pictures;
}

void AvatarMakerThumbsManager::RestoreScrollPosition(CategoryType category) {
  const float* position = _verticalNormalizedPositionByCategoryType.Find(category);
  if (!position) return;
  // Starts at 1, where FillPage left the view, and the delay lets the cells finish growing first.
  _scrollTween = Tween::Value(this, 1, *position, SCALE_ANIMATION_TIME)
                     .Delay(SCALE_ANIMATION_TIME)
                     .With(Ease::OutExpo)
                     .OnUpdate(this, [this](float value) { _scrollRect->SetNormalizedPosition(kVertical, value); });
}

}  // namespace game
