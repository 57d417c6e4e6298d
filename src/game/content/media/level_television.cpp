/*
 * Chooses what a television shows and plays from three flags: on, console game and carpet game.
 * Taps, the console and the dance carpet each change the flags, then SyncState sets the screen and
 * SyncSound the sound. Loaded flags are only stored at first and take effect once the level has
 * finished its set-up.
 */
#include "game/content/media/level_television.h"

#include "engine/render/sprite_renderer.h"
#include "framework/utils/timers.h"
#include "game/content/media/level_stationary_console.h"
#include "game/content/toys/level_dance_carpet.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelTelevision, LevelStationaryItem, _screenImage, _onSprites, _soundPlayer, _volume,
                   _generalTVSoundName, _consoleGameSprite, _carpetGameSpine, _stationaryConsole);

void LevelTelevision::OnCreate() {
  LevelStationaryItem::OnCreate();
  LevelManager::OnPostInitAction.Add(this, &LevelTelevision::OnLevelPostInit);
  // A static event reaches each television without a link to the carpet.
  LevelDanceCarpet::OnGameSetActiveAction.Add(this, &LevelTelevision::OnGameSetActive);
}

void LevelTelevision::OnLevelPostInit() {
  if (!_hasPersistentData) return;
  SyncState();
  SyncSound();
}

void LevelTelevision::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  if (_stationaryConsole && !_stationaryConsole->IsInteractable()) return;
  if (_isCarpetGame) return;
  _isConsoleGame = false;
  // A tap during the console game turns the set off; it does not go back to the slide show.
  _isOn = !_isOn;
  if (!_isOn) {
    SyncState();
    TellConsole();
    SyncSound();
    // Comes after SyncSound, whose Stop on the same player would otherwise cut this sound off.
    _soundPlayer->Play("Screen Switch Off", false, _volume);
    return;
  }
  const float switchSeconds = _soundPlayer->Play("Screen Switch On", false, _volume);
  mivo::Utils::SetTimer(*this, switchSeconds, [this] {
    // The console drives its own programme.
    if (_stationaryConsole && _stationaryConsole->IsOn()) return;
    SyncState();
    TellConsole();
    SyncSound();
  });
}

// Flips the flag instead of taking a state, so it must be called once for each switch of the
// console. A slide show gives way to the game, and when the game ends the set goes off. A console
// still starting may call after a dance game has taken the screen, and is then ignored.
void LevelTelevision::OnConsoleClick() {
  if (_isCarpetGame) return;
  _isConsoleGame = !_isConsoleGame;
  _isOn = _isConsoleGame;
  SyncState();
  SyncSound();
}

void LevelTelevision::OnGameSetActive(bool isActive) {
  // The console goes off first, as the dance show takes over its screen. When the dance ends the
  // set is off, whatever it showed before.
  TellConsole();
  _isConsoleGame = false;
  _isCarpetGame = isActive;
  _isOn = isActive;
  SyncState();
  SyncSound();
}

void LevelTelevision::TellConsole() {
  if (_stationaryConsole) _stationaryConsole->OnTelevisionClick();
}

void LevelTelevision::SyncState() {
  // Hidden first, so that only the carpet branch leaves it showing.
  if (_carpetGameSpine) _carpetGameSpine->SetActive(false);
  if (_isConsoleGame) {
    _slideShow.Stop();
    _screenImage->SetSprite(_consoleGameSprite);
  } else if (_isCarpetGame) {
    _slideShow.Stop();
    _screenImage->SetSprite(nullptr);
    if (_carpetGameSpine) _carpetGameSpine->SetActive(true);
  } else if (_isOn) {
    StartSlideShow();
  } else {
    _slideShow.Stop();
  }
  _screenImage->GetObject().SetActive(_isOn);
  OnSyncStateAction(_isOn);
}

void LevelTelevision::StartSlideShow() {
  // One show at a time, and none without pictures.
  _slideShow.Stop();
  if (_onSprites.empty()) {
    _screenImage->SetSprite(nullptr);
    return;
  }
  _slideShow = StartRoutine(ImagesAnimation());
}

Routine LevelTelevision::ImagesAnimation() {
  while (true) {
    for (const Shared<Sprite>& sprite : _onSprites) {
      _screenImage->SetSprite(sprite);
      // Four pictures take 6 seconds a round at 1.5 seconds each.
      co_await Seconds(kWaitBetweenFrames);
    }
    // Gives up control once a round even if the list is empty, where the loop would otherwise
    // never yield.
    co_await NextFrame();
  }
}

void LevelTelevision::SyncSound() {
  if (!_isOn) {
    _soundPlayer->Stop();
    return;
  }
  // Each branch is a string_view, so no temporary string is made that the view would outlive.
  const std::string_view clip = _isConsoleGame  ? std::string_view("Console 8_bit Loop")
                                : _isCarpetGame ? std::string_view("Dance_Cat_Z1B1L2_music")
                                                : std::string_view(_generalTVSoundName);
  _soundPlayer->Play(clip, true, _volume);
}

PersistentData LevelTelevision::GetPersistentData() {
  return PDUtils::AddData({}, LevelTelevisionPD{_isOn, _isConsoleGame, _isCarpetGame});
}

void LevelTelevision::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelTelevisionPD>(allData);
  if (!saved) return;
  _isOn = saved->isOn;
  _isConsoleGame = saved->isConsoleGame;
  _isCarpetGame = saved->isCarpetGame;
  _hasPersistentData = true;
}

}  // namespace game
