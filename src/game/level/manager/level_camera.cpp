/*
 * Takes the camera's bounds from the level's rectangle, and stops the current camera from
 * considering shapes once a drag begins on a scroll area.
 */
#include "game/level/manager/level_camera.h"

#include "engine/ui/rect_transform.h"

namespace game {

REGISTER_COMPONENT(LevelCamera, GameCamera, _area);
REGISTER_COMPONENT(LevelScrollCameraOnDrag, Component);

void LevelCamera::Init() { SetBounds(*_area); }

void LevelScrollCameraOnDrag::OnBeginDrag(const PointerEvent&) {
  if (GameCamera::Current) GameCamera::Current->ShouldConsiderCShapes = false;
}

}  // namespace game
