/*
 * Keeps one on/off flag and brings sprite, particles, lighting and sound into line with it. Taps
 * and remote clicks from a hub both end in `ToggleState` and then `SetState`, which syncs the
 * look, then the sound, and last plays the switch sound. Loading sets the flag directly and runs
 * the same two syncs. Subclasses change where the sprite goes or which sound is current.
 */
#include "game/behaviours/toggles/level_toggleable_audio.h"

#include "engine/core/strings.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/play_sound.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {
constexpr std::string_view kRecordKey = "LevelToggleableAudio";
}

REGISTER_COMPONENT(LevelToggleableAudio, Component, _spriteRenderer, _isOn, _onSprite, _offSprite, _soundPlayer,
                   _soundName, _isLoop, _volume, _particleSystem, _onSoundName, _offSoundName, _notLitWhileOn);
REGISTER_COMPONENT(LevelToggleableAudioItemHandler, LevelToggleableAudio);

// The sound of a radio that starts switched on waits until the level has been initialised.
void LevelToggleableAudio::OnCreate() { LevelManager::OnPostInitAction.Add(this, &LevelToggleableAudio::SyncSound); }

void LevelToggleableAudio::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) ToggleState();
}

void LevelToggleableAudio::SetState(bool isOn) {
  // Setting the state it already has neither restarts the sound nor repeats the switch sound.
  if (_isOn == isOn) return;
  _isOn = isOn;
  SyncLook();
  SyncSound();
  // Given no player, so that the switch sound does not go through `_soundPlayer`, which carries
  // the main sound.
  PlaySoundThrough(nullptr, _isOn ? _onSoundName : _offSoundName);
}

void LevelToggleableAudio::SyncLook() {
  // Both sprites are needed: with one missing, the picture stays the same in either state.
  if (_onSprite && _offSprite) SetSprite(_isOn ? _onSprite : _offSprite);
  if (_particleSystem) _particleSystem->SetEmissionEnabled(_isOn);
  if (!_notLitWhileOn || !_spriteRenderer) return;
  if (const auto lit = _spriteRenderer->GetComponent<LitSpriteRenderer>()) lit->SetEnabled(!_isOn);
}

void LevelToggleableAudio::SetSprite(Shared<Sprite> sprite) {
  if (_spriteRenderer) _spriteRenderer->SetSprite(std::move(sprite));
}

void LevelToggleableAudio::SyncSound() {
  // A name of nothing but spaces counts as none, and the player is then neither started nor
  // stopped.
  if (Trim(_soundName).empty()) return;
  if (!_isOn) {
    if (_soundPlayer) _soundPlayer->Stop();
  } else if (_soundPlayer) {
    _soundPlayer->Play(_soundName, _isLoop, _volume);
  } else {
    // `_isLoop` has no effect on this path, as only the player takes it.
    PlaySoundThrough(nullptr, _soundName, _volume);
  }
}

PersistentData LevelToggleableAudio::GetPersistentData() { return PDUtils::AddData({}, BoolPD{_isOn}, kRecordKey); }

void LevelToggleableAudio::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<BoolPD>(allData, kRecordKey);
  if (!saved) return;
  // Set without `SetState`, so loading plays no switch sound, and the syncs run even if the saved
  // value equals the current one.
  _isOn = saved->value;
  SyncLook();
  SyncSound();
}

void LevelToggleableAudioItemHandler::SetSprite(Shared<Sprite> sprite) {
  // The object must have a `LevelItem`, as the result is used unchecked.
  GetComponent<LevelItem>()->SetSprite(std::move(sprite));
}

}  // namespace game
