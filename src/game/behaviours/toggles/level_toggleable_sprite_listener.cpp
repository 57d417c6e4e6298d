/*
 * Sorts a sprite index into one of three overridable reactions, which do nothing by default; a
 * given index triggers exactly one.
 */
#include "game/behaviours/toggles/level_toggleable_sprite_listener.h"

#include "game/behaviours/toggles/level_toggleable_sprite.h"

namespace game {

REGISTER_COMPONENT(LevelToggleableSpriteListener, Component, _toggleableSprite);

void LevelToggleableSpriteListener::OnClick(int index) {
  if (index == 1) return OnFirstIndexClickImplement();
  if (index == 0) return OnLastIndexClickImplement();
  OnClickImplement();
}

}  // namespace game
