#include "framework/utils/timers.h"

#include "framework/utils/logging.h"

namespace mivo {

using Utils::Action;

namespace {

constexpr float kShortestCheckInterval = 0.1f;

template <class Wait>
Routine RunAfter(Wait wait, Action action) {
  co_await wait;
  action();
}

Routine Poll(std::function<bool()> condition, Action action, float interval, float limit, Action onLimitReached) {
  float waited = 0;
  while (!condition()) {
    co_await Seconds(interval);
    waited += interval;
    if (limit > 0 && waited >= limit) {
      if (onLimitReached) onLimitReached();
      co_return;
    }
  }
  action();
}

}  // namespace

RoutineHandle Utils::SetTimer(Component& owner, float duration, Action action) {
  return owner.StartRoutine(RunAfter(Seconds(duration), std::move(action)));
}

RoutineHandle Utils::ExecuteNextFrame(Component& owner, Action action) {
  return owner.StartRoutine(RunAfter(NextFrame(), std::move(action)));
}

RoutineHandle Utils::ExecuteAfterEndOfFrame(Component& owner, Action action) {
  return owner.StartRoutine(RunAfter(EndOfFrame(), std::move(action)));
}

RoutineHandle Utils::ExecuteOnCondition(Component& owner, std::function<bool()> condition, Action action,
                                        float checkInterval, float maxWaitTime, Action onMaxWaitTimeReached) {
  if (checkInterval < kShortestCheckInterval) {
    SystemLogError("checkInterval can't be below 0.1f!");
    checkInterval = kShortestCheckInterval;
  }
  return owner.StartRoutine(
      Poll(std::move(condition), std::move(action), checkInterval, maxWaitTime, std::move(onMaxWaitTimeReached)));
}

}  // namespace mivo
