#include "engine/core/per_run.h"

#include <deque>

namespace engine::detail {

namespace {

/// A deque, because a reset may be the first to reach a function's static state, which then adds its own.
std::deque<std::function<void()>>& GetResets() {
  static std::deque<std::function<void()>> resets;
  return resets;
}

}  // namespace

void AddRunReset(std::function<void()> reset) { GetResets().push_back(std::move(reset)); }

void ResetRunState() {
  for (size_t i = 0; i < GetResets().size(); ++i) GetResets()[i]();
}

}  // namespace engine::detail
