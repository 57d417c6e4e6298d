/*
 * Flips an on/off state at a click and brings sprite, sound and particles into line with it. The
 * mixin holds the state and the steps, while the movable and the stationary prop supply the click,
 * the saving and the way a sprite is shown. Both save the same record, and Restore applies it
 * without touching the sound.
 */
#include "game/behaviours/toggles/level_simple_toggleable_audio_item.h"

#include "engine/core/strings.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleToggleableAudioItem, LevelItem, _isOn, _onSprite, _offSprite, _soundPlayer, _soundName,
                   _isLoop, _volume, _particleSystem);
REGISTER_COMPONENT(LevelSimpleToggleableAudioStationaryItem, LevelStationaryItem, _isOn, _onSprite, _offSprite,
                   _soundPlayer, _soundName, _isLoop, _volume, _particleSystem);

void SimpleToggleableAudio::Toggle() {
  // Flipped first, because the three steps below read the new state.
  _isOn = !_isOn;
  ToggleSprite();
  ToggleSound();
  ToggleParticleSystem();
}

void SimpleToggleableAudio::Restore(const std::optional<LevelSimpleToggleableAudioItemPD>& saved) {
  // Without a record the configured state stays, and nothing is redrawn.
  if (!saved) return;
  _isOn = saved->isOn;
  ToggleSprite();
  ToggleParticleSystem();
}

void SimpleToggleableAudio::ToggleSprite() {
  // If the sprite for the new state is not set, the present one stays.
  if (const Shared<Sprite>& sprite = _isOn ? _onSprite : _offSprite) ShowSprite(sprite);
}

void SimpleToggleableAudio::ToggleSound() {
  // A name of nothing but blanks counts as no sound.
  if (Trim(_soundName).empty()) return;
  // Switching on plays in either mode, and a one-shot also plays when switched off. A loop that is
  // switched off goes to Stop instead.
  if (_isOn || !_isLoop) {
    // A one-shot sound marks both ways.
    if (_soundPlayer) {
      // Loops only when a looping prop is switched on; a one-shot passes false both ways.
      _soundPlayer->Play(_soundName, _isOn && _isLoop, _volume);
    } else {
      // Without a player the sound cannot loop here, whatever _isLoop says.
      PlaySoundThrough(nullptr, _soundName, _volume);
    }
  } else if (_soundPlayer) {
    _soundPlayer->Stop();
  }
}

void SimpleToggleableAudio::ToggleParticleSystem() {
  if (_particleSystem) _particleSystem->SetEmissionEnabled(_isOn);
}

void LevelSimpleToggleableAudioItem::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  // Follows the base item's own click handling, and flips the state whatever that did.
  Toggle();
}

PersistentData LevelSimpleToggleableAudioItem::GetPersistentData() {
  // The switch state is added to the base item's data, so both travel in one save.
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelSimpleToggleableAudioItemPD{_isOn});
}

void LevelSimpleToggleableAudioItem::SetPersistentData(const PersistentData& allData,
                                                       const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  Restore(PDUtils::TryGetData<LevelSimpleToggleableAudioItemPD>(allData));
}

void LevelSimpleToggleableAudioStationaryItem::OnPointerClick(const PointerEvent& event) {
  // The end of a drag does not flip the switch.
  if (!event.dragging) Toggle();
}

void LevelSimpleToggleableAudioStationaryItem::ShowSprite(Shared<Sprite> sprite) {
  if (_spriteRenderer) _spriteRenderer->SetSprite(std::move(sprite));
}

PersistentData LevelSimpleToggleableAudioStationaryItem::GetPersistentData() {
  return PDUtils::AddData({}, LevelSimpleToggleableAudioItemPD{_isOn});
}

void LevelSimpleToggleableAudioStationaryItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  Restore(PDUtils::TryGetData<LevelSimpleToggleableAudioItemPD>(allData));
}

}  // namespace game
