#pragma once

#include "game/game.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace game {

/// The loading screen: a clock whose hands spin.
class LoadingScreenScreen : public Component {
  ENGINE_TYPE(LoadingScreenScreen);

 public:
  /// True fades in and then calls back. False fades out and destroys the screen.
  void Fade(bool value, Callback<> onComplete = {});
  void AnimateClock(bool value);

 private:
  void Close();

  // Settings
  Ref<CanvasGroup> _canvasGroup;
  Ref<Graphic> _background;
  Ref<SceneObject> _clockHours;
  Ref<SceneObject> _clockMinutes;
  Ref<SceneObject> _clockNose;
};

}  // namespace game
