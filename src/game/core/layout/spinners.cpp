/*
 * Both spinners turn by 100 degrees a second, scaled by the frame's duration to be independent of
 * the frame rate.
 */
#include "game/core/layout/spinners.h"

namespace game {

namespace {
constexpr float kDegreesPerSecond = 100;
}

REGISTER_COMPONENT(Rotate, Component);
REGISTER_COMPONENT(SpinningSprite, Component);

void Rotate::OnFrame() {
  _angle.y = Repeat(_angle.y + kDegreesPerSecond * Time::GetDelta(), 360);
  // Sets the whole rotation from the stored angle, so turns made elsewhere are overwritten.
  // `SpinningSprite` adds to the current rotation instead.
  GetObject().SetRotation3D(_angle);
}

void SpinningSprite::OnFrame() {
  GetObject().SetLocalRotation3D(GetObject().GetLocalRotation3D() +
                                 Vector3(0, 0, kDegreesPerSecond * Time::GetDelta()));
}

}  // namespace game
