/*
 * Keeps a button unlocked according to whether its shelves are filled, recounting after the
 * level's init and on shelf drops and pick-ups. The unlocked state is worked out afresh and not
 * saved. Only the flag for the automatic first press persists.
 */
#include "game/content/ice_cream/level_ice_cream_display_button_unlocker.h"

#include "game/behaviours/controls/level_button.h"
#include "game/core/persistence/records/fixture_records.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelIceCreamDisplayButtonUnlocker, Component, _onceUnlockedKeepUnlocked, _button, _dropAreas);

void LevelIceCreamDisplayButtonUnlocker::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelIceCreamDisplayButtonUnlocker::UpdateUnlockIndicator);
  for (const Ref<LevelDropArea>& shelf : _dropAreas) {
    shelf->OnItemEndDropAction.Add(this, &LevelIceCreamDisplayButtonUnlocker::OnShelfChanged);
    shelf->OnItemPickUpAction.Add(this, &LevelIceCreamDisplayButtonUnlocker::OnShelfChanged);
  }
}

void LevelIceCreamDisplayButtonUnlocker::OnShelfChanged(LevelItem&) {
  // With the setting on, a shelf emptied later cannot lock the button again.
  if (_onceUnlockedKeepUnlocked && _isUnlocked) return;
  UpdateUnlockIndicator();
}

void LevelIceCreamDisplayButtonUnlocker::UpdateUnlockIndicator() {
  // Shelves with 2, 1 and 0 children give false; 2, 1 and 1 give true, as does an empty list.
  _isUnlocked = std::ranges::none_of(
      _dropAreas, [](const Ref<LevelDropArea>& shelf) { return shelf->GetObject().GetChildCount() == 0; });
  _button->SetIsUnlocked(_isUnlocked);
  if (!_isUnlocked || !_isFirstTimeUnlocked) return;
  // Cleared before the click, so an update set off by the click cannot press again.
  _isFirstTimeUnlocked = false;
  _button->OnClick();
}

PersistentData LevelIceCreamDisplayButtonUnlocker::GetPersistentData() {
  // The record's isUnlocked holds the flag for the press still due: true means not yet pressed.
  return PDUtils::AddData({}, LevelDoorUnlockerPD{_isFirstTimeUnlocked});
}

void LevelIceCreamDisplayButtonUnlocker::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelDoorUnlockerPD>(allData)) _isFirstTimeUnlocked = saved->isUnlocked;
}

}  // namespace game
