/*
 * Checks a world point against the shapes of the areas that are active now.
 */
#include "game/core/day_night/background_planet_clickable_area.h"

#include "game/core/shapes/c_shape.h"

namespace game {

REGISTER_COMPONENT(BackgroundPlanetClickableArea, Component);

bool BackgroundPlanetClickableArea::AnyContains(Vector2 worldPoint) {
  return std::ranges::any_of(List, [&](const Ref<BackgroundPlanetClickableArea>& area) {
    CShape& shape = *area->GetComponent<CShape>();
    // Brings the shape up to date with its object before the test.
    shape.UpdateTransformDataIfNeeded();
    return shape.IsPointInsideShape(worldPoint);
  });
}

}  // namespace game
