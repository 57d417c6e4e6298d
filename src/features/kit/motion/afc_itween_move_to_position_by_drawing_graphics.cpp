/*
 * Picks one pair of heights for the screen's shape at start, then tweens the object's y to one of
 * the two on each `IsGreater` call. The pair is read when a move begins, so a call that comes
 * before `OnStart` heads for 0, the fields' initial value.
 */
#include "features/kit/motion/afc_itween_move_to_position_by_drawing_graphics.h"

#include "framework/utils/logging.h"
#include "framework/utils/screen_type_choice.h"

namespace mivo {

REGISTER_COMPONENT(AFCItweenMoveToPositionByDrawingGraphics, Component, _tabletIsGreater, _longIsGreater,
                   _veryLongIsGreater, _tabletIsLower, _longIsLower, _veryLongIsLower, _isGreaterDurationType,
                   _isGreaterTime, _isGreaterSpeed, _isGreaterDelay, _isLowerDurationType, _isLowerTime, _isLowerSpeed,
                   _isLowerDelay, _isLocal, _onTargetReach, IsGreater);

void AFCItweenMoveToPositionByDrawingGraphics::OnStart() {
  using Heights = std::pair<float, float>;
  // Both heights are chosen in one call, so a pair never mixes two shapes. With no choice, both
  // stay at 0.
  const std::optional<Heights> heights = Utils::ForUScreenType<Heights>(
      {_tabletIsGreater, _tabletIsLower}, {_longIsGreater, _longIsLower}, {_veryLongIsGreater, _veryLongIsLower}, this);
  if (heights) std::tie(_greater, _lower) = *heights;
}

void AFCItweenMoveToPositionByDrawingGraphics::IsGreater(bool isGreater) {
  // Comes before the time check, so a call that gets no tween time still stops the earlier move.
  Tween::CancelAll(this);
  const std::optional<TweenTime> time = isGreater
                                            ? GetAFCTweenTime(_isGreaterDurationType, _isGreaterTime, _isGreaterSpeed)
                                            : GetAFCTweenTime(_isLowerDurationType, _isLowerTime, _isLowerSpeed);
  if (!time) return;
  const float y = isGreater ? _greater : _lower;
  const Tween move = _isLocal ? Tween::MoveLocalY(this, y, *time) : Tween::MoveY(this, y, *time);
  move.With(Ease::Linear).Delay(isGreater ? _isGreaterDelay : _isLowerDelay).OnComplete(this, [this] {
    _onTargetReach();
  });
}

}  // namespace mivo
