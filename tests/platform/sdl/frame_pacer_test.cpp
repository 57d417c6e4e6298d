/*
 * Drives the pacer with a simulated clock, and checks that displays of different refresh rates all
 * get about 600 frames in ten seconds.
 */
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using platform::FramePacer;

/// Runs frames of 3 ms that each wait for the display's next refresh, for ten seconds.
int CountFrames(FramePacer& pacer, FramePacer::TimePoint start, int refreshRate) {
  const auto refresh = std::chrono::nanoseconds(1s) / refreshRate;
  int frames = 0;
  for (FramePacer::TimePoint now = start; now < start + 10s; ++frames) {
    now += 3ms;
    // Moves on to the next multiple of the refresh interval; a time exactly on one waits a whole
    // interval more.
    now += refresh - now.time_since_epoch() % refresh;
    now = std::max(now, pacer.NextFrameTime(now));
  }
  return frames;
}

TEST(FramePacerTest, GivesSixtyFramesASecondOnAnyDisplayAndDoesNotRaceAfterAStall) {
  FramePacer pacer;
  FramePacer::TimePoint start;
  for (const int refreshRate : {60, 75, 90, 120, 144, 240}) {
    start += 1h;
    EXPECT_NEAR(CountFrames(pacer, start, refreshRate), 600, 2) << refreshRate << " Hz";
  }
}

}  // namespace
