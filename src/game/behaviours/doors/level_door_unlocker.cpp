/*
 * Ties a door to a set of drop areas. Each drop or pick-up in a slot runs `OnSlotChanged`, which
 * checks the slots afresh, moves the door if it disagrees, and then locks or reopens the slots.
 * The door's hook reads the same `_isUnlocked` flag, so a tap is refused as long as that is false.
 */
#include "game/behaviours/doors/level_door_unlocker.h"

#include "game/behaviours/doors/level_door.h"
#include "game/core/persistence/records/fixture_records.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {

void LockItemsIn(LevelDropArea& slot) {
  for (const Ref<LevelItem>& item : slot.GetImmediateChildrenItems()) {
    item->SetEnabled(false);
    item->GetMyCShape()->SetEnabled(false);
  }
  slot.SetEnabled(false);
}

}  // namespace

REGISTER_COMPONENT(LevelDoorUnlocker, Component, _lockItemsOnceInside, _onceUnlockedKeepUnlocked, _door, _dropAreas);

void LevelDoorUnlocker::OnCreate() {
  _door->CanOpenDoorAction.Add(this, [this] { return _isUnlocked; });
  for (const Ref<LevelDropArea>& slot : _dropAreas) {
    slot->OnItemEndDropAction.Add(this, &LevelDoorUnlocker::OnSlotChanged);
    slot->OnItemPickUpAction.Add(this, &LevelDoorUnlocker::OnSlotChanged);
  }
}

void LevelDoorUnlocker::OnSlotChanged() {
  // Once latched, a later pick-up neither shuts the door nor reopens a slot.
  if (_isUnlocked && _onceUnlockedKeepUnlocked) return;
  // With three slots and two of them filled this is false, and a door that stands open is then
  // shut.
  _isUnlocked = std::ranges::all_of(_dropAreas, &LevelDropArea::HasItemsOnSelf);
  // `ToggleState` flips whatever state it finds, so it may be called only when the two differ. It
  // does not ask the hook.
  if (_door->IsOpen() != _isUnlocked) _door->ToggleState();
  for (const Ref<LevelDropArea>& slot : _dropAreas) {
    if (!_isUnlocked) {
      slot->SetEnabled(true);
    } else if (_lockItemsOnceInside) {
      LockItemsIn(*slot);
    }
  }
  _door->SetEnabled(_isUnlocked);
}

PersistentData LevelDoorUnlocker::GetPersistentData() { return PDUtils::AddData({}, LevelDoorUnlockerPD{_isUnlocked}); }

void LevelDoorUnlocker::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelDoorUnlockerPD>(allData)) _isUnlocked = saved->isUnlocked;
}

}  // namespace game
