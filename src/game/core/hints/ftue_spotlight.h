#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace mivo {
class UISpotlight;
}

namespace game {

class GameCamera;

/// Darkens all of the screen but one spot, where a hand shows what to tap. The world cannot be touched meanwhile.
class FTUESpotlight : public Component {
  ENGINE_TYPE(FTUESpotlight);

 public:
  /// One is shown, here or anywhere else.
  static bool IsOn();

  /// Waits unseen, and by another name, until it is shown: its pictures are then made ready with the rest of the
  /// scene's behind the loading screen, rather than in the frame that shows it.
  void Stow();
  /// Closes in on a point of its canvas's world. While another is shown, it destroys itself and gives false.
  bool TryAnimateIn(Vector2 position, float minRadius, Callback<> onComplete = {});
  void AnimateOut(bool destroyOnComplete, float duration);
  /// As a share of the screen's shorter side.
  void SetRadius(float radius);

 private:
  void OnTeardown() override { TurnOff(); }

  Tween TweenRadius(float radius, float seconds);
  void ShowHand(Vector2 position);
  void SetWorldTouchable(bool isTouchable);
  void TurnOff();

  // Settings
  Ref<UISpotlight> _uiSpotlight;
  Ref<SceneObject> _hand;

  Tween _tween;
  Ref<GameCamera> _currentGameCamera;
  /// While stowed, the name and the opacities that it is shown with.
  std::optional<std::string> _shownName;
  float _shadeAlpha = 1;
  float _handAlpha = 1;
};

}  // namespace game
