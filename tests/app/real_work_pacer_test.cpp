/*
 * Checks on a made-up clock when the pacer asks to sleep, so no test waits in real time. The pacer
 * sees a FakeWorld only through three callbacks: whether work is pending, what time it is, and a
 * sleep that is recorded and moves the clock on. The tests change the world between calls of
 * BeforeFrame and compare the recorded times.
 */
#include "app/real_work_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Clock = app::RealWorkPacer::Clock;
using std::chrono::milliseconds;

/// A clock that a test moves, and the times that the pacer asked to sleep until.
struct FakeWorld {
  bool isWorkPending = false;
  Clock::time_point now{};
  std::vector<milliseconds> sleeps;

  // The callbacks keep a pointer to this object, so it must outlive the pacer and stay where it
  // is.
  app::RealWorkPacer MakePacer() {
    return app::RealWorkPacer({.isWorkPending = [this] { return isWorkPending; },
                               .now = [this] { return now; },
                               .sleepUntil =
                                   [this](Clock::time_point time) {
                                     sleeps.push_back(std::chrono::round<milliseconds>(time.time_since_epoch()));
                                     // Sleeping until a time already past must not turn the clock
                                     // back.
                                     now = std::max(now, time);
                                   }});
  }
};

TEST(RealWorkPacerTest, FramesRunFreelyUntilWorkIsUnderWayAndThenKeepToRealTime) {
  FakeWorld world;
  app::RealWorkPacer pacer = world.MakePacer();
  for (int frame = 0; frame < 10; ++frame) pacer.BeforeFrame();
  EXPECT_TRUE(world.sleeps.empty()) << "nothing to wait for";

  world.now = Clock::time_point(milliseconds(1000));
  world.isWorkPending = true;
  for (int frame = 0; frame < 4; ++frame) pacer.BeforeFrame();
  // Frames are a sixtieth of a second apart, counted from the first one with work: 1000, 1016.67,
  // 1033.33 and 1050, rounded only for the record.
  EXPECT_EQ(world.sleeps, (std::vector<milliseconds>{milliseconds(1000), milliseconds(1017), milliseconds(1033),
                                                     milliseconds(1050)}));
}

TEST(RealWorkPacerTest, ABusyMachineOwesNoFramesAndNewWorkCountsFromItsOwnStart) {
  FakeWorld world;
  app::RealWorkPacer pacer = world.MakePacer();
  world.isWorkPending = true;
  pacer.BeforeFrame();
  // A slow frame: real time is ahead, so the next frames do not wait, and are not hurried either.
  world.now += milliseconds(500);
  pacer.BeforeFrame();
  EXPECT_EQ(world.sleeps.back(), milliseconds(17)) << "already past";

  world.isWorkPending = false;
  // A single frame without work ends the old count. The next one starts at the present 500 instead
  // of going on with 33.
  pacer.BeforeFrame();
  world.isWorkPending = true;
  world.sleeps.clear();
  pacer.BeforeFrame();
  pacer.BeforeFrame();
  EXPECT_EQ(world.sleeps, (std::vector<milliseconds>{milliseconds(500), milliseconds(517)}));
}

}  // namespace
