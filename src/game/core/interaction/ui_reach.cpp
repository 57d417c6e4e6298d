/*
 * Casts at the control's screen position and accepts only the control itself as first hit, so a
 * child in front counts as blocking.
 */
#include "game/core/interaction/ui_reach.h"

#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"

namespace game {

bool IsObjectRaycastNotBlocked(const SceneObject& control) {
  PointerEvent event;
  event.position = Canvas::WorldToScreenOf(control, control.GetPosition());
  const std::vector<RaycastHit> hits = EventSystem::RaycastAll(event);
  return !hits.empty() && hits.front().object == &control;
}

}  // namespace game
