#include "features/kit/actions/afc_screen_swipe_receiver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/device/device.h"
#include "engine/input/input.h"

namespace mivo {

REGISTER_COMPONENT(AFCScreenSwipeReceiver, Component, _canSwipeLeft, _canSwipeRight, _canSwipeUp, _canSwipeDown,
                   _leftSwipeActions, _rightSwipeActions, _upSwipeActions, _downSwipeActions, _dragThreshold);

void AFCScreenSwipeReceiver::OnStart() {
  const float dpi = Device::Current().GetFacts().dpi;
  _threshold = std::max(_dragThreshold, _dragThreshold * dpi / kBaseDpi);
}

void AFCScreenSwipeReceiver::OnFrame() {
  if (Input::PrimaryWentDown()) _start = Input::PrimaryPosition();
  // A press that came before the screen, such as the one that opened it, is no swipe.
  if (Input::PrimaryWentUp() && _start) OnSwiped(*std::exchange(_start, std::nullopt), Input::PrimaryPosition());
}

// The names follow the template's wording: a pointer that moves left is a swipe to the right.
void AFCScreenSwipeReceiver::OnSwiped(Vector2 start, Vector2 end) {
  const float horizontal = std::abs(start.x - end.x);
  const float vertical = std::abs(start.y - end.y);
  if (horizontal > vertical) {
    if (start.x - end.x > _threshold) {
      if (_canSwipeRight) _rightSwipeActions();
    } else if (end.x - start.x > _threshold) {
      if (_canSwipeLeft) _leftSwipeActions();
    }
  } else if (vertical > horizontal) {
    if (end.y - start.y > _threshold) {
      if (_canSwipeUp) _upSwipeActions();
    } else if (start.y - end.y > _threshold) {
      if (_canSwipeDown) _downSwipeActions();
    }
  }
}

}  // namespace mivo
