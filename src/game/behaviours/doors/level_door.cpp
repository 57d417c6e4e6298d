/*
 * Keeps a door's state in one flag, `_isOpen`, and shows it by having one of two objects active. A
 * tap has to pass the hook before it reaches the virtual `ToggleState`, which flips the flag first
 * because the objects, the sound and the event all read it. A restore sets only the flag and the
 * objects.
 */
#include "game/behaviours/doors/level_door.h"

#include "game/core/persistence/records/fixture_records.h"
#include "game/core/sound/play_sound.h"
#include "game/level/areas/level_drop_area.h"

namespace game {

REGISTER_COMPONENT(LevelDoor, InteractableItem, _opened, _closed, _onSound, _offSound);

void LevelDoor::OnCreate() {
  InteractableItem::OnCreate();
  _isOpen = _opened->IsActiveSelf();
}

void LevelDoor::OnPointerClick(const PointerEvent& event) {
  // A hook that gives no answer counts as consent, so a door that nothing guards answers each tap.
  if (!event.dragging && CanOpenDoorAction().value_or(true)) ToggleState();
}

void LevelDoor::ToggleState() {
  _isOpen = !_isOpen;
  SyncObjects();
  PlayStateSound();
  ReleaseItemsOnClosedDoor();
  OnDoorChangeStateAction(_isOpen);
}

void LevelDoor::SyncObjects() {
  _opened->SetActive(_isOpen);
  _closed->SetActive(!_isOpen);
}

void LevelDoor::PlayStateSound() const { PlaySoundThrough(nullptr, _isOpen ? _onSound : _offSound); }

void LevelDoor::ReleaseItemsOnClosedDoor() const {
  if (const auto area = _closed->GetComponent<LevelDropArea>()) area->ReleaseItems();
}

PersistentData LevelDoor::GetPersistentData() { return PDUtils::AddData({}, LevelDoorPD{_isOpen}); }

void LevelDoor::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelDoorPD>(allData);
  // Without a record, the state that `OnCreate` read from the scene stays.
  if (!saved) return;
  _isOpen = saved->isOpen;
  SyncObjects();
}

}  // namespace game
