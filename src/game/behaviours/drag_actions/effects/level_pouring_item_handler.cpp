/*
 * Pours in two stages: the item's part tilts first, and the stream, the sound and the liquid start
 * together once the tilt completes. Letting go runs it the other way round, with the flow cut at
 * once and the part then turning back to 0. `SetFlowing` is the one place that switches all three.
 */
#include "game/behaviours/drag_actions/effects/level_pouring_item_handler.h"

#include "engine/core/strings.h"
#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {
constexpr float kTiltSeconds = 0.15f;
}

REGISTER_COMPONENT(LevelPouringItemHandler, LevelOnDragItemHandlerBase, _orientedGameObject, _particleSystem, _angle,
                   _onPourSoundName, _isPourSoundLoop, _soundPlayer, _liquid);

void LevelPouringItemHandler::Animate(bool isPouring) {
  if (!isPouring) SetFlowing(false);
  // An item let go before the 0.15 seconds are over must not have its old tilt complete and start
  // the flow.
  _tilt.Cancel();
  _tilt = Tween::RotateLocal(_orientedGameObject, isPouring ? _angle : 0, kTiltSeconds);
  if (isPouring) _tilt.OnComplete(this, [this] { SetFlowing(true); });
}

void LevelPouringItemHandler::ParticleSystemSetActive(bool value) { _particleSystem->SetEmissionEnabled(value); }

void LevelPouringItemHandler::SetFlowing(bool isFlowing) {
  ParticleSystemSetActive(isFlowing);
  if (isFlowing) {
    PlaySoundIfNeeded();
  } else if (_soundPlayer) {
    // Only a player can be stopped here; a sound started through `SoundManager` is left to run
    // out.
    _soundPlayer->Stop();
  }
  if (_liquid) _liquid->SetActive(isFlowing);
}

void LevelPouringItemHandler::PlaySoundIfNeeded() {
  if (Trim(_onPourSoundName).empty()) return;
  if (_soundPlayer) {
    _soundPlayer->Play(_onPourSoundName, _isPourSoundLoop);
  } else {
    SoundManager::instance->Play(_onPourSoundName);
  }
}

}  // namespace game
