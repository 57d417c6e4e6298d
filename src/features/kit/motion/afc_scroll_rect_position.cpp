/*
 * Tweens a scroll view's normalized position along one axis, from where it stands to a value that
 * `OnCreate` chose for the screen's shape. `GoToVerticalPosition` needs a view, an axis and a time
 * before it starts anything. Each step of the tween goes through `UpdateScrollerPos`, which can
 * also be called by itself to jump to a position.
 */
#include "features/kit/motion/afc_scroll_rect_position.h"

#include "engine/ui/controls/scroll_view.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type_choice.h"

namespace mivo {

REGISTER_COMPONENT(AFCScrollRectPosition, Component, _scrollState, _durationType, _scrollRect, _time, _speed, _delay,
                   _tablet, _long, _verLong, _onReachedTarget, GoToVerticalPosition, UpdateScrollerPos);

void AFCScrollRectPosition::OnCreate() {
  _goToPostion = Utils::ForUScreenType(_tablet, _long, _verLong, this).value_or(_goToPostion);
}

std::optional<UiAxis> AFCScrollRectPosition::GetAxis() const {
  switch (_scrollState) {
    case ScrollState::Vertical: return kVertical;
    case ScrollState::Horizontal: return kHorizontal;
  }
  // Reached only by a value outside the two cases. Both callers then leave the view as it is.
  Utils::LogNoCaseFound("scrollState", _scrollState);
  return std::nullopt;
}

// Scrolls along either axis, as `_scrollState` says, in spite of the name.
void AFCScrollRectPosition::GoToVerticalPosition() {
  if (!_scrollRect) return Utils::SystemLogError("_scrollRect is null!");
  const std::optional<UiAxis> axis = GetAxis();
  if (!axis) return;
  const std::optional<TweenTime> time = GetAFCTweenTime(_durationType, _time, _speed);
  if (!time) return;
  const float from = _scrollRect->GetNormalizedPosition()[*axis];
  Tween::Value(this, from, _goToPostion, *time)
      .With(Ease::Linear)
      .Delay(_delay)
      .OnUpdate(this, &AFCScrollRectPosition::UpdateScrollerPos)
      .OnComplete(this, [this] { _onReachedTarget(); });
}

void AFCScrollRectPosition::UpdateScrollerPos(float position) {
  // Tested on each step, because the tween outlasts the call that checked the view.
  if (!_scrollRect) return;
  if (const std::optional<UiAxis> axis = GetAxis()) _scrollRect->SetNormalizedPosition(*axis, position);
}

}  // namespace mivo
