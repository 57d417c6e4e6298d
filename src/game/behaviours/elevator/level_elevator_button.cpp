/*
 * Passes a press to its elevator unless it is locked; the elevator sets the lock in answer,
 * through ButtonSetActive, which also swaps the sprite.
 */
#include "game/behaviours/elevator/level_elevator_button.h"

#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/elevator/level_elevator.h"

namespace game {

REGISTER_COMPONENT(LevelElevatorButton, Component, _elevator, _spriteRenderer, _offSprite, _onSprite);

void LevelElevatorButton::ButtonSetActive(bool isInteractable) {
  _isInteractable = isInteractable;
  // The "on" sprite is the busy look, so it goes with a button that can't be pressed.
  _spriteRenderer->SetSprite(isInteractable ? _offSprite : _onSprite);
}

void LevelElevatorButton::OnPointerDown(const PointerEvent&) {
  if (!_isInteractable) return;
  SoundManager::instance->Play("Elevator_Button");
  _elevator->OnElevatorButtonClick();
}

}  // namespace game
