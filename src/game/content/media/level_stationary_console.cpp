/*
 * Switches a game console and keeps its television in step. A tap here tells the television, while
 * a tap there comes in through OnTelevisionClick, which does not report back. _isInteractable is
 * down during a switch, and the television reads it too before it takes a tap.
 */
#include "game/content/media/level_stationary_console.h"

#include "engine/render/sprite_renderer.h"
#include "framework/utils/timers.h"
#include "game/content/media/level_television.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelStationaryConsole, LevelStationaryItem, _soundPlayer, _onSprite, _offSprite, _television);

void LevelStationaryConsole::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_isInteractable) return;
  if (_television && _television->IsCarpetGame()) return;
  _isInteractable = false;
  _isOn = !_isOn;
  // Switching off blanks the television at once. Switching on tells it only after the sound has
  // ended, so the game appears when the console is ready.
  if (!_isOn) {
    if (_television) _television->OnConsoleClick();
    SwitchOffNextFrame();
    return;
  }
  SyncState();
  const float switchSeconds = PlayOnOffSound();
  mivo::Utils::SetTimer(*this, switchSeconds, [this] {
    if (_television) _television->OnConsoleClick();
    _isInteractable = true;
  });
}

void LevelStationaryConsole::OnTelevisionClick() {
  if (!_isOn) return;
  _isInteractable = false;
  _isOn = false;
  SwitchOffNextFrame();
}

void LevelStationaryConsole::SwitchOffNextFrame() {
  mivo::Utils::ExecuteNextFrame(*this, [this] {
    SyncState();
    PlayOnOffSound();
    _isInteractable = true;
  });
}

// Chooses the sound by _isOn, which must therefore be set before the call.
float LevelStationaryConsole::PlayOnOffSound() {
  return _soundPlayer->Play(_isOn ? "Game Console Turn On" : "Game Console Turn Off");
}

void LevelStationaryConsole::SyncState() {
  if (_spriteRenderer) _spriteRenderer->SetSprite(_isOn ? _onSprite : _offSprite);
}

PersistentData LevelStationaryConsole::GetPersistentData() {
  return PDUtils::AddData({}, LevelStationaryConsolePD{_isOn});
}

void LevelStationaryConsole::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelStationaryConsolePD>(allData);
  if (!saved) return;
  _isOn = saved->isOn;
  // The television is not told: it restores its own flags, and OnConsoleClick would flip them.
  SyncState();
}

}  // namespace game
