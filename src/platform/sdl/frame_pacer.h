#pragma once

#include <chrono>

namespace engine {

/// Schedules 60 frames a second whatever the display's rate, because gravity and springs are tuned per frame.
class FramePacer {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  static constexpr int kFramesPerSecond = 60;

  /// When the next frame should begin, given that the last one ended at `now`.
  TimePoint NextFrameTime(TimePoint now);

 private:
  TimePoint _due;
};

}  // namespace engine
