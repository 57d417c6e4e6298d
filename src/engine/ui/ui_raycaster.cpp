/*
 * Takes the pointer to world space and collects hits from the canvas found from its object upward;
 * without one it adds none.
 */
#include "engine/ui/ui_raycaster.h"

#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(UiRaycaster, Raycaster);

void UiRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  if (canvas) canvas->GetTree().Raycast(*this, Canvas::ScreenToWorldOf(GetObject(), event.position), hits);
}

}  // namespace engine
