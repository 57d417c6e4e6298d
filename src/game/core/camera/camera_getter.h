#pragma once

#include "engine/render/camera.h"
#include "game/game.h"

namespace game::CameraGetter {

/// The first main camera that was found, for as long as it lives, be it enabled or not.
Ref<Camera> GetMainCamera();

}  // namespace game::CameraGetter
