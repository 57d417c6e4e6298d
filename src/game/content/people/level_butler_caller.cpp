/*
 * Turns a click on the bell into a call for a character, and keeps the bell's rung sprite up for
 * as long as further clicks are ignored.
 */
#include "game/content/people/level_butler_caller.h"

#include "engine/render/sprite_renderer.h"
#include "game/level/population/level_character_caller.h"

namespace game {

REGISTER_COMPONENT(LevelButlerCaller, Component, _spriteRenderer, _onSprite, _offSprite, _characterCaller);

void LevelButlerCaller::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_isInteractable) return;
  _isInteractable = false;
  StartRoutine(SwitchSprite());
}

Routine LevelButlerCaller::SwitchSprite() {
  _characterCaller->CallCharacter();
  _spriteRenderer->SetSprite(_onSprite);
  // The routine resumes after 3 seconds, and only then accepts clicks again.
  co_await Seconds(RUNG_SECONDS);
  _spriteRenderer->SetSprite(_offSprite);
  _isInteractable = true;
}

}  // namespace game
