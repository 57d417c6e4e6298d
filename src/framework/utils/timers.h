#pragma once

#include "framework/mivo.h"

/// Actions that run later. Each is a routine of its owner, and is dropped when that is deactivated or destroyed.
namespace mivo::Utils {

using Action = std::function<void()>;

RoutineHandle SetTimer(Component& owner, float duration, Action action);
RoutineHandle ExecuteNextFrame(Component& owner, Action action);
RoutineHandle ExecuteAfterEndOfFrame(Component& owner, Action action);
/// Tests the condition at once and then at every interval. A limit above zero gives up after that long.
RoutineHandle ExecuteOnCondition(Component& owner, std::function<bool()> condition, Action action, float checkInterval,
                                 float maxWaitTime = 0, Action onMaxWaitTimeReached = {});

}  // namespace mivo::Utils
