#pragma once

#include "game/core/camera/game_camera.h"

namespace game {

/// The map's camera, which stays within the map's rectangle.
class WorldCamera : public GameCamera {
  ENGINE_TYPE(WorldCamera);

 public:
  void Init();

 private:
  // Settings
  Ref<RectTransform> _area;
};

}  // namespace game
