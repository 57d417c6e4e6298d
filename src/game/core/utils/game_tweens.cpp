/*
 * Builds a path whose two middle points lie straight above its ends, in local or world space, and
 * hands it to the tween engine.
 */
#include "game/core/utils/game_tweens.h"

namespace game {

namespace {
constexpr Vector2 kShortestJump{0, 1e-6f};
}

Tween GameTweens::JumpTo(TweenTarget target, Vector2 destination, float duration,
                         std::optional<float> forceMinimumDistance, bool isLocal) {
  const Vector2 start = isLocal ? target.object.GetLocalPosition() : target.object.GetPosition();
  // A hop on the spot still gets a path with some length.
  const Vector2 end = Approximately(start, destination) ? start + kShortestJump : destination;
  // With a minimum of 3, a hop of 2 is lifted by 3 and a hop of 5 by 5.
  const Vector2 lift(0, std::max(Distance(start, end), forceMinimumDistance.value_or(0)));
  const Tween::Path path{start, start + lift, end + lift, end};
  return isLocal ? Tween::MoveLocalAlong(target, path, duration) : Tween::MoveAlong(target, path, duration);
}

}  // namespace game
