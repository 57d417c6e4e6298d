/*
 * Raises an event when a scroll position is found inside a range picked for the screen's type. The
 * range is chosen once, at creation, and each scroll change is then tested against it.
 */
#include "features/kit/actions/afc_action_per_scroller_position_per_screen.h"

#include "framework/utils/logging.h"
#include "framework/utils/screen_type_choice.h"

namespace mivo {

REGISTER_COMPONENT(AFCActionPerScrollerPositionPerScreen, Component, _scrollState, _scrollerRect,
                   _tabletMinScrollerPosition, _tabletMaxScrollerPosition, _longMinScrollerPosition,
                   _longMaxScrollerPosition, _veryLongMinScrollerPosition, _veryLongMaxScrollerPosition, _event,
                   _canCallMultipleTimes);

void AFCActionPerScrollerPositionPerScreen::OnCreate() {
  using Range = std::pair<float, float>;
  const std::optional<Range> range = Utils::ForUScreenType<Range>(
      {_tabletMinScrollerPosition, _tabletMaxScrollerPosition}, {_longMinScrollerPosition, _longMaxScrollerPosition},
      {_veryLongMinScrollerPosition, _veryLongMaxScrollerPosition}, this);
  // When no range comes back, _min and _max keep their earlier values.
  if (range) std::tie(_min, _max) = *range;
  if (!_scrollerRect) return Utils::SystemLogError("_scrollerRect is null!", this);
  _scrollerRect->OnValueChanged.Add(this, &AFCActionPerScrollerPositionPerScreen::OnScrolled);
}

void AFCActionPerScrollerPositionPerScreen::OnScrolled(Vector2 normalizedPosition) {
  // The bounds lie outside the range: between 0.2 and 0.4, a position of 0.3 can raise the event,
  // but 0.2 cannot.
  const float position = _scrollState == AFCScrollState::Horizontal ? normalizedPosition.x : normalizedPosition.y;
  // Staying in the range clears the flag, so with repeats allowed every second change inside it raises the event.
  if (_isInRange || position <= _min || position >= _max) {
    _isInRange = false;
    return;
  }
  _isInRange = true;
  if (_hasCalled && !_canCallMultipleTimes) return;
  // Set before the event, so without repeats a scroll caused by its listeners cannot raise it
  // again.
  _hasCalled = true;
  _event();
}

}  // namespace mivo
