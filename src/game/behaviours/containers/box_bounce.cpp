#include "game/behaviours/containers/box_bounce.h"

namespace game {

namespace {
constexpr float kSwell = 1.05f;
constexpr float kSwellSeconds = 0.05f;
}  // namespace

void BoxBounce::Play(SceneObject& box) {
  if (_tween.IsRunning()) return;
  _tween = Tween::Scale(box, Vector2(std::copysign(kSwell, box.GetLocalScale().x), kSwell), kSwellSeconds).PingPong(1);
}

}  // namespace game
