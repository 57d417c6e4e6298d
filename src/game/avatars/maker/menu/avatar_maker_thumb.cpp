/*
 * Draws one choice of the grid and shows whether the avatar has it. A tap doesn't change the
 * cell's state: it raises an event to put the item on or take it off, and SyncSelection must be
 * called afterwards to read the avatar again.
 */
#include "game/avatars/maker/menu/avatar_maker_thumb.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite_image.h"
#include "framework/sound/sound_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/avatar_maker_manager.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerThumb, Component, _thumb, _frame, _item, _colorIcon, _xButton, _unchosenColor,
                   _chosenColor);

namespace {

// Compares the summed squares of the differences, which absorbs rounding. One step of 1/255 in a
// channel gives about 0.000015, far above the limit, so it counts as another colour.
bool IsSameColor(Color a, Color b) {
  const std::array differences{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
  return std::inner_product(differences.begin(), differences.end(), differences.begin(), 0.0f) < 1e-10f;
}

}  // namespace

std::string AvatarMakerThumb::SkinNameOf(CategoryType category, const Sprite& picture) {
  const std::string& name = picture.GetName();
  // A picture named "hat_02_thumb" yields the category, a slash and "hat_02". A name without the
  // suffix is kept whole.
  return fmt::format("{}/{}", category, name.substr(0, name.rfind("_thumb")));
}

void AvatarMakerThumb::Init(Choice choice, Shared<Sprite> background, Shared<Sprite> frame, float pictureScale) {
  _choice = std::move(choice);
  const bool isTone = _choice.category == CategoryType::Skin;
  _thumb->SetSprite(std::move(background));
  _frame->SetSprite(std::move(frame));
  _frame->SetColor(isTone ? _choice.colorModel.DisplayColor : Color::White());
  _item->SetEnabled(!isTone);
  if (!isTone) {
    _item->SetSprite(_choice.picture);
    _item->GetRectTransform().SetSize(_choice.picture->GetSize() * Sprite::kPixelsPerUnit * pictureScale);
  }
  // A tone has no picture to take a skin name from, so isTone must be tested first.
  _colorIcon->SetActive(!isTone && AvatarSpineSkinsManager::IsColorable(GetSkinName()));
  SyncSelection();
}

bool AvatarMakerThumb::IsWorn() const {
  const AvatarSpineSkinsManager& avatar = AvatarMakerManager::Instance->GetSkinsManager();
  if (_choice.category == CategoryType::Size) {
    // Sizes are matched by scale factor, so two types with the same factor both count as worn.
    return GetScaleFactor(avatar.GetSizeType()) == GetScaleFactor(_choice.sizeType);
  }
  if (_choice.category != CategoryType::Skin) return avatar.IsSkinActive(_choice.category, GetSkinName());
  const std::optional<SkinColors> tone = avatar.TryGetSkinColor(CategoryType::Skin);
  return tone && IsSameColor(tone->a, _choice.colorModel.DisplayColor);
}

void AvatarMakerThumb::SyncSelection() {
  _isSelected = IsWorn();
  _thumb->SetColor(_isSelected ? _chosenColor : _unchosenColor);
  _xButton->SetActive(_isSelected && IsDeletable(_choice.category));
}

void AvatarMakerThumb::Scale(bool grow, float seconds) {
  // The flag holds the target and not the current scale, so a repeated request leaves a running
  // animation alone.
  if (std::exchange(_isScaled, grow) == grow) return;
  Tween::CancelAll(this);
  Tween::Scale(this, grow ? 1 : 0, seconds).With(grow ? Ease::OutBack : Ease::InBack);
}

void AvatarMakerThumb::OnPointerClick(const PointerEvent&) {
  // What can't come off ignores taps while worn, without a sound.
  if (_isSelected && !IsDeletable(_choice.category)) return;
  (_isSelected ? OnDeleteAction : OnThumbClickAction)(*this);
  SoundManager::instance->Play("Button Click 1");
}

}  // namespace game
