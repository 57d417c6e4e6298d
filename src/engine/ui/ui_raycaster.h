#pragma once

#include "engine/input/raycaster.h"

namespace engine {

/// Lets pointers reach the graphics of the canvas on its object, and of those inside it that have no raycaster of
/// their own. So disabling the root's leaves only the latter touchable.
class UiRaycaster : public Raycaster {
  ENGINE_TYPE(UiRaycaster);

 public:
  void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) override;
};

}  // namespace engine
