#pragma once

#include <chrono>

namespace platform {

/// Schedules 60 frames a second whatever the display's rate, because gravity and springs are tuned per frame.
class FramePacer {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  /// When the next frame should begin, given that the last one ended at `now`.
  TimePoint NextFrameTime(TimePoint now);

 private:
  TimePoint _due;
};

}  // namespace platform
