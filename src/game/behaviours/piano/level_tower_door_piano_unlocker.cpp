#include "game/behaviours/piano/level_tower_door_piano_unlocker.h"

#include "game/behaviours/doors/level_door.h"
#include "game/behaviours/piano/level_piano.h"
#include "game/behaviours/toggles/level_toggleable_game_object.h"
#include "game/core/persistence/records/fixture_records.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {
constexpr int kLampOff = 0;
constexpr int kLampOn = 1;
}  // namespace

REGISTER_COMPONENT(LevelTowerDoorPianoUnlocker, Component, _door, _piano, _secretCode, _lights);

// Nothing puts the lamps out at teardown: the scene has been saved by then, so it would change nothing that is kept,
// the lamps may have gone first, and a locked puzzle starts over at the next visit's post-init anyway.
void LevelTowerDoorPianoUnlocker::OnCreate() {
  _door->CanOpenDoorAction.Add(this, &LevelTowerDoorPianoUnlocker::CanOpenDoor);
  _piano->OnKeyClickedAction.Add(this, &LevelTowerDoorPianoUnlocker::OnKeyClicked);
  LevelManager::OnPostInitAction.Add(this, &LevelTowerDoorPianoUnlocker::StartOverIfLocked);
}

void LevelTowerDoorPianoUnlocker::OnKeyClicked(int keyIndex) {
  if (_isUnlocked) return;
  if (keyIndex != _secretCode.at(_currentIndex)) return StartOverIfLocked();
  _lights.at(_currentIndex)->SetGameObjectActive(kLampOn);
  if (++_currentIndex == Count(_secretCode)) StartRoutine(PlayBackAndOpen());
}

void LevelTowerDoorPianoUnlocker::StartOverIfLocked() {
  if (_isUnlocked) return;
  for (const auto& lamp : _lights) lamp->SetGameObjectActive(kLampOff);
  _currentIndex = 0;
}

Routine LevelTowerDoorPianoUnlocker::PlayBackAndOpen() {
  _isUnlocked = true;
  _piano->TurnOffAllKeys();
  for (const int keyIndex : _secretCode) {
    co_await Seconds(TIME_BETWEEN_NOTES);
    _piano->PlayNote(keyIndex);
  }
  co_await Seconds(TIME_BETWEEN_NOTES);
  // A quick child has opened it already.
  if (!_door->IsOpen()) _door->ToggleState();
}

PersistentData LevelTowerDoorPianoUnlocker::GetPersistentData() {
  return PDUtils::AddData({}, LevelDoorUnlockerPD{_isUnlocked});
}

void LevelTowerDoorPianoUnlocker::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelDoorUnlockerPD>(allData)) _isUnlocked = saved->isUnlocked;
}

}  // namespace game
