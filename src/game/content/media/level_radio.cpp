/*
 * Switches a looping tune, the sprite and the particles together from one flag. Taps and loaded
 * data both end in SyncState, so a radio saved while on starts its tune again on loading.
 */
#include "game/content/media/level_radio.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelRadio, LevelStationaryItem, _soundPlayer, _onSprite, _offSprite, _particleSystem);

void LevelRadio::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  _isOn = !_isOn;
  SyncState();
}

void LevelRadio::SyncState() {
  if (_isOn) {
    _soundPlayer->Play("Train Station Loop", true, 1);
  } else {
    _soundPlayer->Stop();
  }
  // The sprite renderer and the particles may be absent, but the sound player is required.
  if (_spriteRenderer) _spriteRenderer->SetSprite(_isOn ? _onSprite : _offSprite);
  if (_particleSystem) _particleSystem->SetEmissionEnabled(_isOn);
}

void LevelRadio::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelRadioPD>(allData);
  if (!saved) return;
  _isOn = saved->isOn;
  SyncState();
}

}  // namespace game
