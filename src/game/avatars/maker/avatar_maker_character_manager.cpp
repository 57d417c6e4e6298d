/*
 * Turns clicks on thumbs and colours, and throws of the dice, into changes on the skins manager,
 * followed for some categories by a glance of the avatar. The click events are static and are
 * joined in OnCreate. The click handlers clear _isLastPressIsRandomButton and the dice set it, so
 * it tells whether the avatar was changed by hand since the last throw. The first throw of a run
 * saves on the strength of it, and AvatarMakerManager reads it when the player goes back.
 */
#include "game/avatars/maker/avatar_maker_character_manager.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/timers.h"
#include "game/avatars/avatar_spine_animations_manager.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/menu/avatar_maker_color_thumb.h"
#include "game/avatars/maker/menu/avatar_maker_colors_manager.h"
#include "game/avatars/maker/menu/avatar_maker_thumb.h"
#include "game/core/utils/skin_names.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerCharacterManager, Component, _skinsManager, _colorsManager, RandomizeSkins);

namespace {

constexpr float kEnlargement = 1.5f;
constexpr float kResizeSeconds = 0.5f;
constexpr float kLookAtCooldownSeconds = 6;
/// The dice leave one category in this many as it is.
constexpr int kKeptOneIn = 10;

std::optional<std::string_view> FindLookAtAnimation(CategoryType category) {
  using enum CategoryType;
  // These two tests come before the switch because the parent would mislead it: Accessories gives
  // no glance, and Hair would send the eyes to the head for a beard.
  if (category == Accessories_Body_Bracelets || category == Accessories_Body_Gloves) return "Look_At_Hand";
  if (category == Hair_Facial) return {};
  switch (GetParentCategory(category)) {
    case Bottom:
    case Jacket:
    // Needs a case of its own, because Jacket_Jobs is its own parent and does not arrive here as
    // Jacket.
    case Jacket_Jobs:
    case Onepiece:
    case Shirt: return "Look_At_Body";
    case Hair:
    case Hat: return "Look_At_Head";
    case Legs: return "Look_At_Feet";
    default: return {};
  }
}

}  // namespace

void AvatarMakerCharacterManager::OnCreate() {
  AvatarMakerThumb::OnThumbClickAction.Add(this, &AvatarMakerCharacterManager::OnThumbClick);
  AvatarMakerThumb::OnDeleteAction.Add(this, &AvatarMakerCharacterManager::OnDelete);
  AvatarMakerColorThumb::OnColorThumbClickAction.Add(this, &AvatarMakerCharacterManager::OnColorThumbClick);
}

void AvatarMakerCharacterManager::OnThumbClick(AvatarMakerThumb& thumb) {
  _isLastPressIsRandomButton = false;
  const CategoryType category = thumb.GetCategoryType();
  if (category == CategoryType::Skin) {
    SetSkinTone(thumb.GetColorModel());
  } else if (category == CategoryType::Size) {
    // The size is set before the tween is made, because GetShownScale reads it back from the skins
    // manager.
    _skinsManager->SetSizeType(thumb.GetSizeType());
    // Without this, a second click within half a second would leave two tweens driving one scale.
    _sizeTween.Cancel();
    _sizeTween = Tween::Scale(_skinsManager, GetShownScale(), kResizeSeconds).With(Ease::InBack);
  } else {
    _skinsManager->AddSkin(category, thumb.GetSkinName(), true);
    _colorsManager->AnimateColorsInIfNeeded(category);
  }
  SetLookAtAnimation(category);
}

void AvatarMakerCharacterManager::OnDelete(AvatarMakerThumb& thumb) {
  _isLastPressIsRandomButton = false;
  _skinsManager->RemoveSkin(thumb.GetCategoryType(), true);
  _colorsManager->AnimateColorsInIfNeeded(thumb.GetCategoryType());
}

void AvatarMakerCharacterManager::OnColorThumbClick(const AvatarMakerColor& color, CategoryType category) {
  _isLastPressIsRandomButton = false;
  _skinsManager->ColorSkin(category, color.FirstColor, color.SecondColor);
}

void AvatarMakerCharacterManager::SetSkinTone(const AvatarMakerColor& tone) {
  // Each part gets one colour for both ends, since none of these three categories is drawn as a
  // gradient.
  _skinsManager->ColorSkin(CategoryType::Skin, tone.DisplayColor, tone.DisplayColor);
  _skinsManager->ColorSkin(CategoryType::Body_Shadow, tone.FirstColor, tone.FirstColor);
  _skinsManager->ColorSkin(CategoryType::Ear_Shadow, tone.SecondColor, tone.SecondColor);
}

float AvatarMakerCharacterManager::GetShownScale() const {
  // Medium is shown at 0.7 * 1.5 = 1.05, and Big at 1.5.
  return GetScaleFactor(_skinsManager->GetSizeType()) * kEnlargement;
}

void AvatarMakerCharacterManager::SetCharacterSize() {
  // The flag starts out true. Clearing it when the editor opens lets BackButton save even if
  // nothing has been clicked.
  _isLastPressIsRandomButton = false;
  _skinsManager->GetObject().SetLocalScale(GetShownScale());
}

void AvatarMakerCharacterManager::RandomizeSkins() {
  // The exchange yields the old value. On the first throw that is false, so the look from before
  // the dice is saved; on the next throw in a row it is true, and that save is left alone.
  if (!std::exchange(_isLastPressIsRandomButton, true)) _skinsManager->SaveData();
  if (_skinNamesByCategoryType.empty()) ListSkins();

  for (const auto& [category, skinNames] : _skinNamesByCategoryType) {
    // A deletable category is kept in 10% of throws, taken off in 45% and dressed anew in 45%. Any
    // other is kept in 10% and dressed anew in 90%.
    if (Random::Range(0, kKeptOneIn) == 0) continue;
    const bool isRemoved = IsDeletable(category) && Random::Range(0, 2) == 1;
    isRemoved ? _skinsManager->RemoveSkin(category, true) : AddRandomSkin(category, skinNames);
  }
  SetSkinTone(_colorsManager->GetRandomColor(CategoryType::Skin));
  SoundManager::instance->Play("Avatar Maker Dice");
  OnRandomizedAction();
}

void AvatarMakerCharacterManager::ListSkins() {
  for (const auto& [name, skin] : _skinsManager->GetSkeletonAnimation().GetRig()->GetSkins()) {
    // Pupils come with their eyes.
    if (name.ends_with(AvatarSpineSkinsManager::kPupilSuffix)) continue;
    if (AvatarSpineDataManager::IsMakerExcludedSkin(name)) continue;
    const std::optional<CategoryType> category = WenzoUtils::TryGetCategoryTypeFromSkinName(name, false);
    // Skins whose name gives no category, and those of the body itself, stay out of the dice.
    if (category && IsChangeable(*category)) _skinNamesByCategoryType[*category].push_back(name);
  }
}

void AvatarMakerCharacterManager::AddRandomSkin(CategoryType category, const std::vector<std::string>& skinNames) {
  const std::string& name = Random::Pick(skinNames);
  _skinsManager->AddSkin(category, name);
  if (!AvatarSpineSkinsManager::IsColorable(name)) return;
  const AvatarMakerColor color = _colorsManager->GetRandomColor(category);
  _skinsManager->ColorSkin(category, color.FirstColor, color.SecondColor);
}

void AvatarMakerCharacterManager::SetLookAtAnimation(CategoryType category) {
  const std::optional<std::string_view> animation = FindLookAtAnimation(category);
  if (!_canAnimate || !animation) return;
  _canAnimate = false;
  SkeletonRenderer& skeleton = _skinsManager->GetSkeletonAnimation();
  AvatarSpineAnimationsManager::SetAnimation(skeleton, 0, *animation, false);
  // The six seconds start when the idle animation takes over, not at the click, so a glance of 2
  // seconds holds off the next one for about 8.
  AvatarSpineAnimationsManager::AddAnimation(skeleton, 0, IDLE_ANIMATION_NAME, true)->OnStart.Add(this, [this] {
    Utils::SetTimer(*this, kLookAtCooldownSeconds, [this] { _canAnimate = true; });
  });
}

}  // namespace game
