#pragma once

#include "framework/ui/button_base.h"
#include "game/game.h"

namespace engine {
class SpriteImage;
}

namespace game {

/// A picture that pops up for a few seconds.
class StoreButtonBadge : public Component {
  ENGINE_TYPE(StoreButtonBadge);

 public:
  void Show();

 private:
  void OnCreate() override;
  void FadeOut();

  Ref<SpriteImage> _image;
  Vector2 _originalScale;
};

/// Shows its badge.
class StoreButton : public ButtonBase {
  ENGINE_TYPE(StoreButton);

 private:
  void OnClick() override { _badge->Show(); }

  // Settings
  Ref<StoreButtonBadge> _badge;
};

}  // namespace game
