/*
 * Lets the base item handle a tap first, then toggles the state of its fry area.
 */
#include "game/content/kitchen/level_burner.h"

#include "game/level/areas/special/level_fry_area.h"

namespace game {

REGISTER_COMPONENT(LevelBurner, LevelItem, _fryArea);

void LevelBurner::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  _fryArea->ToggleState();
}

}  // namespace game
