/*
 * Runs queued work on one thread per key, started on demand. Run appends to the key's lane and
 * starts a worker only if the lane is new; Drain empties the lane, removes it and parks its own
 * thread for the next Run or Join to join. One mutex guards all the shared state and is released
 * while work runs.
 */
#include "engine/storage/background_work.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/app.h"

namespace engine {

namespace {

/// One worker per key that has work; it ends when its queue is empty.
struct Lane {
  std::deque<std::function<void()>> queue;
  std::thread worker;
};

std::mutex mutex;
std::condition_variable idle;
std::map<std::string, Lane> lanes;
std::vector<std::thread> finishedWorkers;
int pending = 0;

void Drain(const std::string& key) {
  std::unique_lock lock(mutex);
  // Stays valid while unlocked: map entries do not move, and only this worker erases its lane.
  Lane& lane = lanes.at(key);
  while (!lane.queue.empty()) {
    std::function<void()> work = std::move(lane.queue.front());
    lane.queue.pop_front();
    lock.unlock();
    try {
      work();
    } catch (const std::exception& error) {
      Log::Error("Background work for {} failed: {}", key, error.what());
    }
    lock.lock();
    --pending;
  }
  // The thread cannot join itself: whoever comes next does.
  finishedWorkers.push_back(std::move(lane.worker));
  // Under the same hold of the lock as the last check of the queue, so no work can land in a lane
  // whose worker has left.
  lanes.erase(key);
  idle.notify_all();
}

void JoinFinished(std::unique_lock<std::mutex>& lock) {
  std::vector<std::thread> workers = std::move(finishedWorkers);
  finishedWorkers.clear();
  lock.unlock();
  for (std::thread& worker : workers) worker.join();
  lock.lock();
}

const PhaseStep kJoinAtShutdown(Phase::Shutdown, &BackgroundWork::Join);

}  // namespace

void BackgroundWork::Run(std::string key, std::function<void()> work) {
  std::unique_lock lock(mutex);
  // Lets go of the lock for a while, so it comes before the lanes are looked at.
  JoinFinished(lock);
  ++pending;
  const auto [lane, isNew] = lanes.try_emplace(key);
  lane->second.queue.push_back(std::move(work));
  if (isNew) lane->second.worker = std::thread(&Drain, lane->first);
}

void BackgroundWork::Join() {
  std::unique_lock lock(mutex);
  idle.wait(lock, [] { return lanes.empty(); });
  JoinFinished(lock);
}

int BackgroundWork::GetPendingCount() {
  std::lock_guard lock(mutex);
  return pending;
}

}  // namespace engine
