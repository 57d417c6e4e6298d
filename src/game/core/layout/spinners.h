#pragma once

#include "game/game.h"

namespace game {

/// Turns its object about the upright axis, like a coin.
class Rotate : public Component {
  ENGINE_TYPE(Rotate);

 private:
  void OnStart() override { _angle = GetObject().GetRotation3D(); }
  void OnFrame() override;

  Vector3 _angle;
};

/// Turns its object anticlockwise, like a wheel.
class SpinningSprite : public Component {
  ENGINE_TYPE(SpinningSprite);

 private:
  void OnFrame() override;
};

}  // namespace game
