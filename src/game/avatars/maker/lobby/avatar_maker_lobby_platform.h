#pragma once

#include "game/game.h"

namespace game {

/// The podium in the middle of the lobby. It rises under the slot that comes to rest there.
class AvatarMakerLobbyPlatform : public Component {
  ENGINE_TYPE(AvatarMakerLobbyPlatform);

 public:
  static constexpr float ANIMATION_TIME = 0.15f;
  static constexpr float ANIMATION_HEIGHT = 0.35f;

  void Animate(bool isUp);
  void ResetPosition();

 private:
  void OnCreate() override;

  float _lowerYPosition = 0;
};

}  // namespace game
