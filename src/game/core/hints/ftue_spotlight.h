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
};

}  // namespace game
