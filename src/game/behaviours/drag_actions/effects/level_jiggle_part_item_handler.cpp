/*
 * Simulates a damped spring between an item and one of its parts. `OnBeginDrag` starts a routine
 * that moves the part each frame, and it runs on after the drag until a timer stops it and a short
 * tween brings the part home. The routine and the tween both write the part's local position, so
 * they must not run together.
 */
#include "game/behaviours/drag_actions/effects/level_jiggle_part_item_handler.h"

#include "framework/utils/timers.h"

namespace game {

namespace {

/// A frame's movement counts up to this far, so that a throw does not tear the part off.
constexpr float kMaxPush = 0.015f;
constexpr float kSettleSeconds = 5;
constexpr float kReturnSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(LevelJigglePartItemHandler, LevelOnDragItemHandlerBase, _part);

void LevelJigglePartItemHandler::OnCreate() {
  LevelOnDragItemHandlerBase::OnCreate();
  _startingPartPosition = _part->GetLocalPosition();
}

void LevelJigglePartItemHandler::OnBeginDrag() {
  // A timer left from the last drag would stop the new spring in the middle of this one.
  _stopTimer.Stop();
  _return.Cancel();
  RestartRoutine(_spring, UpdatePart());
}

void LevelJigglePartItemHandler::OnEndDrag() {
  _stopTimer.Stop();
  _stopTimer = Utils::SetTimer(*this, kSettleSeconds, [this] {
    _spring.Stop();
    _return = Tween::MoveLocal(_part, _startingPartPosition, kReturnSeconds);
  });
}

Routine LevelJigglePartItemHandler::UpdatePart() {
  Vector2 lastPosition = GetObject().GetPosition();
  // Starts from where the part is now, so that a new drag during the return does not make it jump.
  Vector2 displaced = _part->GetLocalPosition();
  Vector2 velocity;
  while (true) {
    const float delta = Time::GetDelta();
    const Vector2 position = GetObject().GetPosition();
    // Points against the movement: an item that moves 0.1 to the right in a frame gives a push of
    // 0.015 to the left.
    const Vector2 push = MoveTowards(Vector2(), std::exchange(lastPosition, position) - position, kMaxPush);
    // The velocity is a step per frame. The push adds to it, the distance from the starting
    // position pulls it back, and the last factor damps it: at a delta of 0.02 it keeps 98%.
    velocity = (velocity + (push - (displaced - _startingPartPosition)) * delta) * (1 - delta);
    displaced += velocity;
    _part->SetLocalPosition(displaced);
    co_await NextFrame();
  }
}

}  // namespace game
