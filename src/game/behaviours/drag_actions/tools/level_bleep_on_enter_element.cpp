/*
 * Each accepted entry plays the sound, raises the event and shows the on sprite until a tween puts
 * the off sprite back.
 */
#include "game/behaviours/drag_actions/tools/level_bleep_on_enter_element.h"

#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(LevelBleepOnEnterElement, LevelConsumerAreaBase, _beepDuration, _soundName, _spriteRenderer,
                   _onSprite, _offSprite);

void LevelBleepOnEnterElement::OnEnter(LevelDragActionByTagItemHandler& handler) {
  // The pending switch-off is also a cooldown: an entry before it has run raises no event.
  if (_tweenID.IsRunning()) return;
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
  OnBleepAction(handler);
  _spriteRenderer->SetSprite(_onSprite);
  _tweenID = Tween::After(this, _beepDuration, [this] { _spriteRenderer->SetSprite(_offSprite); });
}

}  // namespace game
