/*
 * Picks a random point in a rectangle centred on the start position and tweens there, once at
 * start and again on each `MoveTo` call. The centre is stored only in `OnStart`, so the area does
 * not drift however many moves follow.
 */
#include "features/kit/motion/afc_itween_move_to_random_position.h"

#include "engine/core/named_random.h"

namespace mivo {

REGISTER_COMPONENT(AFCItweenMoveToRandomPosition, Component, _durationType, _time, _speed, _delay, _islocal,
                   _onTargetReach, _rangeOnX, _rangeOnY, MoveTo);

void AFCItweenMoveToRandomPosition::OnStart() {
  // Must come before `MoveTo`, which centres its ranges on it.
  _currentPosition = GetObject().GetLocalPosition();
  MoveTo();
}

void AFCItweenMoveToRandomPosition::MoveTo() {
  const std::optional<TweenTime> time = GetAFCTweenTime(_durationType, _time, _speed);
  if (!time) return;
  // A screen's drifting decoration must not move the game's own random stream, which seeded play replays.
  RandomStream& random = Random::GetNamedStream("AFCItweenMoveToRandomPosition");
  // With a start x of 10 and `_rangeOnX` of 3, x falls between 7 and 13. A range of 0 keeps that
  // coordinate at its start.
  _newPosition = {random.Range(_currentPosition.x - _rangeOnX, _currentPosition.x + _rangeOnX),
                  random.Range(_currentPosition.y - _rangeOnY, _currentPosition.y + _rangeOnY), 0};
  const Vector2 target(_newPosition.x, _newPosition.y);
  const Tween move = _islocal ? Tween::MoveLocal(this, target, *time) : Tween::Move(this, target, *time);
  move.With(Ease::Linear).Delay(_delay).OnComplete(this, [this] { _onTargetReach(); });
}

}  // namespace mivo
