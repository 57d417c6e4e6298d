/*
 * Keeps the player's current context with its start in active time, and can report how long it
 * lasted when it is cleared.
 */
#include "cloud/analytics/analytics_context.h"

#include "cloud/analytics/analytics_manager.h"
#include "cloud/analytics/event_data_factory.h"

namespace mivo {

// The replacements go into the caller's own array, in one pass. A null context is stored as none.
void Context::Set(Items context) {
  *Time = AnalyticsManager::GetActiveTime();
  *Current = std::move(context);
  if (!*Current || OverrideValues.empty()) return;
  for (std::string& item : **Current) {
    if (const auto found = OverrideValues.find(item); found != OverrideValues.end()) item = found->second;
  }
}

void Context::Clear(bool sendContextRemovedEventifExist) {
  if (sendContextRemovedEventifExist && *Current) {
    // Must come before the reset below, as the length is measured from `Time`.
    EventDataFactory::CreateUserInteraction(
        {"ContextRemoved", fmt::format("{}", AnalyticsManager::GetActiveTime() - *Time)});
  }
  *Time = 0;
  *Current = nullptr;
  OnClearAction();
}

}  // namespace mivo
