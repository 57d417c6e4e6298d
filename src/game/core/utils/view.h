#pragma once

#include "game/game.h"

namespace engine {
class Camera;
}

namespace game::WenzoUtils {

/// The width of the world that the game's cameras show.
float GetViewWidth();

/// What the camera sees. A missing one is logged and sees nothing.
Bounds GetCameraBounds(Ref<Camera> camera);

}  // namespace game::WenzoUtils
