/*
 * Declares a swatch that keeps its own copy of a colour and category, so that a tap can report
 * both through an event shared by all swatches.
 */
#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/avatars/category_type.h"
#include "game/avatars/maker/avatar_maker_color.h"

namespace engine {
class SpriteImage;
}

namespace game {

/// A swatch of the colour panel, in two halves.
class AvatarMakerColorThumb : public Component, public IPointerClickHandler {
  ENGINE_TYPE(AvatarMakerColorThumb);

 public:
  static inline StaticEvent<const AvatarMakerColor&, CategoryType> OnColorThumbClickAction;

  // Can be called again on a reused swatch, as it replaces both values.
  void Init(const AvatarMakerColor& colorModel, CategoryType category);
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  Ref<SpriteImage> _fillUp;
  Ref<SpriteImage> _fillDown;

  AvatarMakerColor _colorModel;
  CategoryType _categoryType = CategoryType::None;
};

}  // namespace game
