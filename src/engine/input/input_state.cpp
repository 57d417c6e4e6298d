/*
 * Queues reports as they come and plays them into the pointers once per frame. `BeginFrame` first
 * ages the last frame's pointers, then applies reports in order until one has to wait; that one
 * and all behind it stay queued. A press and release reported together thus give Began in one
 * frame and Ended in the next.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

namespace engine {

void InputState::Press(int pointerId, Vector2 position) {
  _reports.push_back({Report::Kind::Press, pointerId, position});
}

void InputState::Move(int pointerId, Vector2 position) {
  _reports.push_back({Report::Kind::Move, pointerId, position});
}

void InputState::Release(int pointerId, Vector2 position) {
  _reports.push_back({Report::Kind::Release, pointerId, position});
}

void InputState::CancelPointers() { _reports.push_back({Report::Kind::Cancel, kMousePointerId, Vector2()}); }

void InputState::TurnWheel(Vector2 notches) { _reportedWheel += notches; }

void InputState::PressBack() { _isBackReported = true; }

void InputState::BeginFrame() {
  _wheel = std::exchange(_reportedWheel, Vector2());
  _backWentDown = std::exchange(_isBackReported, false);
  AgePointers();

  auto report = _reports.begin();
  // Stops at the first report that must wait and doesn't skip it, so that no later report
  // overtakes it.
  for (; report != _reports.end() && !MustWaitAFrame(*report); ++report) Apply(*report);
  _reports.erase(_reports.begin(), report);

  if (!_pointers.empty()) _primaryPosition = _pointers.front().position;
}

Pointer* InputState::Find(int pointerId) {
  const auto found = std::ranges::find(_pointers, pointerId, &Pointer::id);
  return found == _pointers.end() ? nullptr : &*found;
}

void InputState::AgePointers() {
  // Lifted pointers have had their one frame. They must go before the loop, which would turn them
  // back to Held.
  std::erase_if(_pointers, [](const Pointer& pointer) { return !pointer.IsDown(); });
  for (Pointer& pointer : _pointers) {
    pointer.phase = PointerPhase::Held;
    pointer.delta = Vector2();
  }
}

// A press or a release must be seen for one frame, at the place where it happened.
bool InputState::MustWaitAFrame(const Report& report) {
  if (report.kind == Report::Kind::Cancel) return std::ranges::count(_pointers, PointerPhase::Began, &Pointer::phase);
  // A press that directly follows the primary pointer's release must become the next primary press.
  if (report.kind == Report::Kind::Press && !_pointers.empty() && !_pointers.front().IsDown()) return true;
  const Pointer* pointer = Find(report.pointerId);
  // Moves wait too, or they would shift a new press away from where it landed.
  return pointer && pointer->phase != PointerPhase::Held;
}

void InputState::Apply(const Report& report) {
  if (report.kind == Report::Kind::Cancel) {
    for (Pointer& pointer : _pointers) {
      if (pointer.IsDown()) pointer.phase = PointerPhase::Canceled;
    }
  } else if (Pointer* pointer = Find(report.pointerId)) {
    // Several moves in one frame add up: x going from 10 to 13 to 18 gives 3 + 5 = 8.
    pointer->delta += report.position - pointer->position;
    pointer->position = report.position;
    if (report.kind == Report::Kind::Release) pointer->phase = PointerPhase::Ended;
  } else if (report.kind == Report::Kind::Press) {
    // A dropped press leaves no pointer, so that finger's later moves and release have no effect.
    if (_isMultiTouchEnabled || _pointers.empty()) {
      _pointers.push_back({report.pointerId, report.position, Vector2(), PointerPhase::Began, Time::GetFrame()});
    }
  } else if (report.pointerId == kMousePointerId) {
    // The mouse with its button up. If a pointer is down, `BeginFrame` overwrites this at its end.
    _primaryPosition = report.position;
  }
}

}  // namespace engine
