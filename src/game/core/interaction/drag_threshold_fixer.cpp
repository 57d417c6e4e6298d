/*
 * Multiplies the event system's drag threshold at start by the ratio of the screen's dpi to 160,
 * and does nothing without an event system.
 */
#include "game/core/interaction/drag_threshold_fixer.h"

#include "engine/device/device.h"
#include "engine/input/event_system.h"

namespace game {

REGISTER_COMPONENT(DragThresholdFixer, Component);

void DragThresholdFixer::OnStart() {
  constexpr float kBaseDpi = 160;
  const Ref<EventSystem> eventSystem = EventSystem::Current();
  if (!eventSystem) return;
  const int threshold = eventSystem->GetDragThreshold();
  const int scaled = TruncateToInt(Device::Current().GetFacts().dpi * static_cast<float>(threshold) / kBaseDpi);
  // At 320 dpi a threshold of 10 becomes 20. At 80 dpi the scaled value is 5, so the 10 stays.
  eventSystem->SetDragThreshold(std::max(threshold, scaled));
}

}  // namespace game
