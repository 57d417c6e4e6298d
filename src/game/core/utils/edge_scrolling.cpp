/*
 * Moves the camera at a fixed speed while the pointer is near a side of the screen and still
 * moving towards that side.
 */
#include "game/core/utils/edge_scrolling.h"

#include "game/core/camera/game_camera.h"

namespace game {

namespace {
/// Of the screen's width, on either side.
constexpr float kEdgeShare = 0.1f;
constexpr float kUnitsPerSecond = 15;
}  // namespace

void WenzoUtils::MoveCameraIfPointerOnScreenEdge(float pointerXScreenPosition, float pointerXPosition,
                                                 float lastPointerXPosition) {
  if (!GameCamera::Current) return;
  const float share = pointerXScreenPosition / static_cast<float>(Screen::GetWidth());
  const float travel = pointerXPosition - lastPointerXPosition;
  // On a screen 1000 pixels wide, the zones are below 100 and above 900. A pointer resting at 950
  // scrolls nothing, as its travel is 0.
  const bool pushesEdge = (share < kEdgeShare && travel < 0) || (share > 1 - kEdgeShare && travel > 0);
  // Only the direction of travel counts. A frame of 0.02 seconds moves the camera by 15 * 0.02 =
  // 0.3.
  if (pushesEdge) GameCamera::Current->AddXPosition(Sign(travel) * kUnitsPerSecond * Time::GetDelta());
}

}  // namespace game
