#pragma once

#include "engine/ui/sprite_image.h"
#include "framework/ui/home/sliding_button.h"

namespace mivo {

/// The home overlay's button for the maker's other games.
class MoreGamesButton : public SlidingButton {
  ENGINE_TYPE(MoreGamesButton);

 public:
  static inline StaticEvent<> OnClickAction;

 private:
  void OnCreate() override;
  void OnClick() override;

  // Settings
  Ref<SpriteImage> _logo;
  /// Takes the logo's place on Android.
  Shared<Sprite> _moreGamesLogo;
};

}  // namespace mivo
