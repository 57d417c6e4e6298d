/*
 * Holds frames back to real time while work is pending, counting them from the moment the work was
 * first seen. Each spell without work clears that start.
 */
#include "app/real_work_pacer.h"

#include <thread>

#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/storage/background_work.h"

namespace app {

RealWorkPacer::RealWorkPacer(Hooks hooks) : _hooks(std::move(hooks)) {
  if (!_hooks.isWorkPending) _hooks.isWorkPending = &IsEngineWorkPending;
  if (!_hooks.now) _hooks.now = &Clock::now;
  if (!_hooks.sleepUntil) _hooks.sleepUntil = [](Clock::time_point time) { std::this_thread::sleep_until(time); };
}

bool RealWorkPacer::IsEngineWorkPending() {
  return engine::Http::GetPendingCount() > 0 || engine::BackgroundWork::GetPendingCount() > 0;
}

void RealWorkPacer::BeforeFrame() {
  if (!_hooks.isWorkPending()) {
    _start.reset();
    return;
  }
  if (!_start) {
    _start = _hooks.now();
    _frames = 0;
  }
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::Time::kFrameSeconds));
  // Measured from the start, so one late wake-up does not delay the frames after it: the first
  // frame waits for the start itself, the 61st for one second later.
  _hooks.sleepUntil(*_start + _frames * frame);
  ++_frames;
}

}  // namespace app
