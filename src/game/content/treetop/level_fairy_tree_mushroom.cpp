/*
 * Lets the base light handle a tap first, so that IsOn() announces the new state.
 */
#include "game/content/treetop/level_fairy_tree_mushroom.h"

namespace game {

REGISTER_COMPONENT(LevelFairyTreeMushroom, LevelLight);

void LevelFairyTreeMushroom::OnPointerClick(const PointerEvent& event) {
  LevelLight::OnPointerClick(event);
  OnFairyTreeMushroomClickAction(IsOn());
}

}  // namespace game
