/*
 * Measures the visible world, either from the screen's aspect and the default camera size or from
 * one given camera.
 */
#include "game/core/utils/view.h"

#include "engine/render/camera.h"

namespace game::WenzoUtils {

float GetViewWidth() { return Screen::GetAspect() * 2 * Camera::kDefaultSize; }

Bounds GetCameraBounds(Ref<Camera> camera) {
  if (camera) return camera->GetViewBounds();
  Log::Error("camera is null!");
  return {};
}

}  // namespace game::WenzoUtils
