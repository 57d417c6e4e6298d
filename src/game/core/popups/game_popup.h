#pragma once

#include "game/game.h"

namespace engine {
class Sprite;
class SpriteImage;
}  // namespace engine

namespace game {

/// A question in a picture, with a yes and a no. It drops in from above, and takes no answer while it moves.
class GamePopup : public Component {
  ENGINE_TYPE(GamePopup);

 public:
  /// With true for yes.
  static inline StaticEvent<bool> OnButtonPressAction;

  void Init(Shared<Sprite> picture);
  void OnButtonPress(bool value);

 private:
  void OnCreate() override;

  bool OnAndroidBack();
  void Animate(bool value);

  // Settings
  Ref<SpriteImage> _image;

  bool _isInteractable = false;
};

}  // namespace game
