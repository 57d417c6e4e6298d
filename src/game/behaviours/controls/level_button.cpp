/*
 * Runs the bound action on a click and picks one of three sprites from the pressed and unlocked
 * flags. A click does not change the pressed flag itself; that goes through SetState.
 */
#include "game/behaviours/controls/level_button.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/sound/play_sound.h"

namespace game {

REGISTER_COMPONENT(LevelButton, Component, _spriteRenderer, _onSprite, _offSprite, _disabledSprite, _buttonEvent,
                   _soundName, _needsToBeUnlocked);

void LevelButton::OnClick() {
  if (!IsUsable()) return;
  _buttonEvent();
  PlaySoundThrough(nullptr, _soundName);
  UpdateButtonDisplay();
}

void LevelButton::SetState(bool isPressed) {
  _isPressed = isPressed;
  UpdateButtonDisplay();
}

void LevelButton::SetIsUnlocked(bool isUnlocked) {
  _isButtonUnlocked = isUnlocked;
  UpdateButtonDisplay();
}

void LevelButton::UpdateButtonDisplay() {
  const Shared<Sprite>& usableSprite = _isPressed ? _onSprite : _offSprite;
  // The lock wins over the pressed state, which is remembered and shows once the button is
  // unlocked.
  _spriteRenderer->SetSprite(IsUsable() ? usableSprite : _disabledSprite);
}

}  // namespace game
