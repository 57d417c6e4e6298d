/*
 * Keeps the main camera it found in a static reference, and looks again once that is empty.
 */
#include "game/core/camera/camera_getter.h"

namespace game::CameraGetter {

Ref<Camera> GetMainCamera() {
  static Ref<Camera> camera;
  if (!camera) camera = Camera::GetMain();
  return camera;
}

}  // namespace game::CameraGetter
