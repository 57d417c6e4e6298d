#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class WorldCamera;

/// Makes a sprite of the map sway like jelly while the view is dragged. Its material has the shader `Wobble`.
class WobbleEffect : public Component {
  ENGINE_TYPE(WobbleEffect);

 private:
  void OnCreate() override;
  void OnWorldPostInit();
  void OnCameraMoved(Vector2 position);
  void Settle();
  void SetWobbleAmount(float amount);

  Ref<SpriteRenderer> _spriteRenderer;
  Vector2 _lastCameraPosition;
  float _wobbleAmount = 0;
  bool _isCameraDragging = false;
  Tween _settle;
};

/// Stands in for the map's manager in a scene that only tries the sway out.
class WobbleEffectTestManager : public Component {
  ENGINE_TYPE(WobbleEffectTestManager);

 private:
  void OnStart() override;

  // Settings
  Ref<WorldCamera> _camera;
};

}  // namespace game
