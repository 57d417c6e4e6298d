/*
 * Checks that jobs under one key run in the order they were queued, that different keys run side
 * by side, and that quitting waits for all of them.
 */
#include "engine/storage/background_work.h"

#include <atomic>
#include <mutex>

#include "support/app_test.h"

namespace engine {
namespace {

using BackgroundWorkTest = testing_support::AppTest;

TEST_F(BackgroundWorkTest, WorkUnderOneKeyKeepsItsOrderAndTheQuitWaitsForAll) {
  std::mutex mutex;
  std::vector<int> file;
  std::atomic<bool> slowStarted = false;
  std::atomic<bool> otherDone = false;
  // This job spins until the job of the other key has run, so a single queue for all keys would
  // hang here.
  BackgroundWork::Run("slow", [&] {
    slowStarted = true;
    while (!otherDone) std::this_thread::yield();
  });
  BackgroundWork::Run("other", [&] { otherDone = true; });
  for (int i = 0; i < 50; ++i) {
    BackgroundWork::Run("file", [&, i] {
      // Later jobs sleep for less time, so any overlap within the key would tend to put a larger
      // number first.
      std::this_thread::sleep_for(std::chrono::microseconds(50 - i));
      std::lock_guard lock(mutex);
      file.push_back(i);
    });
  }
  Quit();
  EXPECT_TRUE(otherDone) << "another key runs alongside a slow one";
  EXPECT_EQ(BackgroundWork::GetPendingCount(), 0);
  ASSERT_EQ(file.size(), 50u);
  EXPECT_TRUE(std::ranges::is_sorted(file));
}

}  // namespace
}  // namespace engine
