#pragma once

namespace game::WenzoUtils {

/// Scrolls the game camera while something is dragged towards the left or right edge of the screen. The first position
/// is in pixels, the other two in the world.
void MoveCameraIfPointerOnScreenEdge(float pointerXScreenPosition, float pointerXPosition, float lastPointerXPosition);

}  // namespace game::WenzoUtils
