/*
 * Paints the swatch from its colour model and, on a tap, plays a sound and announces that model
 * together with its category.
 */
#include "game/avatars/maker/menu/avatar_maker_color_thumb.h"

#include "engine/ui/sprite_image.h"
#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerColorThumb, Component, _fillUp, _fillDown);

void AvatarMakerColorThumb::Init(const AvatarMakerColor& colorModel, CategoryType category) {
  _colorModel = colorModel;
  _categoryType = category;
  // Eyes show one display colour in both halves; other categories show their two colours.
  const bool isEyes = category == CategoryType::Eyes;
  _fillUp->SetColor(isEyes ? colorModel.DisplayColor : colorModel.FirstColor);
  _fillDown->SetColor(isEyes ? colorModel.DisplayColor : colorModel.SecondColor);
}

void AvatarMakerColorThumb::OnPointerClick(const PointerEvent&) {
  SoundManager::instance->Play("Button Click 3");
  OnColorThumbClickAction(_colorModel, _categoryType);
}

}  // namespace game
