/*
 * Ties a speaker to a sound hub in both directions. A tap is passed to the hub's target as a
 * remote click and changes nothing here; the look changes when the hub calls `PerformLinkAction`.
 */
#include "game/behaviours/toggles/level_sound_hub_speaker.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/utils/activation.h"

namespace game {

REGISTER_COMPONENT(LevelSoundHubSpeaker, GameSoundHubSpeakerBase, _spriteRenderer, _onSprite, _offSprite,
                   _onGameObjects, _offGameObjects, _particleSystem);

void LevelSoundHubSpeaker::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging && GetSoundHubTarget()) GetSoundHubTarget()->PerformRemoteClick();
}

void LevelSoundHubSpeaker::PerformLinkAction(GameSoundHub&, GameSoundHub::ParameterType parameter) {
  const bool isOn = parameter == GameSoundHub::ParameterType::On;
  const bool isOff = parameter == GameSoundHub::ParameterType::Off;
  // Both lists are set before the parameter is checked, so a value that is neither on nor off
  // hides both and leaves particles and sprite alone.
  SetAllActive(_onGameObjects, isOn);
  SetAllActive(_offGameObjects, isOff);
  if (!isOn && !isOff) return Log::Error("No case found for paremterType[{}]", parameter);
  if (_particleSystem) _particleSystem->SetEmissionEnabled(isOn);
  if (_spriteRenderer) _spriteRenderer->SetSprite(isOn ? _onSprite : _offSprite);
}

}  // namespace game
