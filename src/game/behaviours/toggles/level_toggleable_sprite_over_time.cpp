/*
 * Runs a sprite loop as a routine while a flag is set. A tap flips the flag and either starts
 * `SwitchOn`, which leads into the endless `Cycle`, or calls `SwitchOff`, which ends the routines
 * and clears the sprite. Loading only stores the flag; the cycle starts later, when the level has
 * been initialised.
 */
#include "game/behaviours/toggles/level_toggleable_sprite_over_time.h"

#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {
constexpr std::string_view kRecordKey = "LevelToggleableSpriteOverTime";
}

REGISTER_COMPONENT(LevelToggleableSpriteOverTime, Component, _spriteRenderer, _soundPlayer, _loopSoundName,
                   _onSoundName, _offSoundName, _timeBetweenSprites, _sprites);

void LevelToggleableSpriteOverTime::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelToggleableSpriteOverTime::OnLevelPostInit);
}

void LevelToggleableSpriteOverTime::OnLevelPostInit() {
  // Goes straight to `Cycle`, so a restored sign skips the on sound and the wait for it.
  if (_isToggling && !_sprites.empty()) StartRoutine(Cycle());
}

void LevelToggleableSpriteOverTime::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  if (_sprites.empty()) return WenzoUtils::LogErrorWithInfo("_sprites.Length == 0!", this);
  _isToggling = !_isToggling;
  if (_isToggling) {
    StartRoutine(SwitchOn());
  } else {
    SwitchOff();
  }
  OnToggleSetActiveAction(_isToggling);
}

Routine LevelToggleableSpriteOverTime::SwitchOn() {
  if (!_onSoundName.empty()) {
    // The first sprite is held for as long as the on sound lasts, and only then do the loop sound
    // and the cycle begin.
    _spriteRenderer->SetSprite(_sprites.front());
    SoundManager::instance->Play(_onSoundName);
    co_await Seconds(SoundManager::instance->GetSoundLength(_onSoundName));
  }
  if (_soundPlayer && !_loopSoundName.empty()) _soundPlayer->Play(_loopSoundName, true);
  // Does not return by itself; `StopAllRoutines` ends it.
  co_await Cycle();
}

Routine LevelToggleableSpriteOverTime::Cycle() {
  // Three sprites give 0, 1, 2, 0 and so on. The list must not be empty, as its first entry is
  // read at once; both ways in check this beforehand.
  for (int index = 0;; index = (index + 1) % Count(_sprites)) {
    _spriteRenderer->SetSprite(_sprites[index]);
    co_await Seconds(_timeBetweenSprites);
  }
}

void LevelToggleableSpriteOverTime::SwitchOff() {
  if (_soundPlayer) _soundPlayer->Stop();
  PlaySoundThrough(nullptr, _offSoundName);
  // Stopped before the sprite is cleared, so that no running cycle puts one back. A tap during the
  // on sound also lands here, and the loop sound then never starts.
  StopAllRoutines();
  _spriteRenderer->SetSprite(nullptr);
}

PersistentData LevelToggleableSpriteOverTime::GetPersistentData() {
  return PDUtils::AddData({}, BoolPD{_isToggling}, kRecordKey);
}

void LevelToggleableSpriteOverTime::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  // Has to happen before `OnLevelPostInit`, which is what turns a saved on state into a running
  // cycle.
  if (const auto saved = PDUtils::TryGetData<BoolPD>(allData, kRecordKey)) _isToggling = saved->value;
}

}  // namespace game
