#pragma once

#include "game/game.h"

namespace game {

/// Places its object by the shape of the screen.
class PositionPerScreen : public Component {
  ENGINE_TYPE(PositionPerScreen);

 public:
  void Position();

 private:
  void OnStart() override;

  // Settings
  bool _initiateInStart = true;
  Vector2 _veryWide;
  Vector2 _wide;
  Vector2 _ipad;
};

/// Scales its object by the shape of the screen. A scale of 0 gives way to that of the next narrower shape.
class ScalePerScreen : public Component {
  ENGINE_TYPE(ScalePerScreen);

 public:
  void Scale();

 private:
  void OnStart() override;

  // Settings
  bool _initiateInStart = true;
  float _veryWide = 0;
  float _wide = 0;
  float _ipad = 0;
};

}  // namespace game
