/*
 * One flag says whether the plate is on, and a visible state object and a looping sound follow it.
 * Dropping, picking up, the switch and loading all go through SyncState, so the three change
 * together. The sound also depends on an item being there, so it is worked out again at post-init.
 */
#include "game/level/areas/special/level_fry_area.h"

#include "game/behaviours/food/level_fry_appliance_handler.h"
#include "game/core/persistence/records/kitchen_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelFryArea, LevelSingleItemDropArea, _onState, _soundPlayer, _soundName, _volume, ToggleState);

void LevelFryArea::ToggleState() {
  // The flag flips before the pan is asked, so IsOn below reads the new state.
  SyncState(!_isOn);
  const Ref<LevelItem> item = GetFirstChildItem();
  if (!item) return;
  if (const auto pan = item->GetComponent<LevelFryApplianceHandler>()) IsOn() ? pan->TryFry() : pan->StopFry();
}

void LevelFryArea::SyncState(bool isOn) {
  _isOn = isOn;
  if (_onState) _onState->SetActive(isOn);
  SyncSound();
}

void LevelFryArea::SyncSound() {
  if (!_soundPlayer) return;
  if (!IsOn() || !HasItemsOnSelf()) {
    _soundPlayer->Stop();
  } else if (!_soundPlayer->IsPlaying()) {
    // A sync while the loop already plays leaves it running instead of starting it over.
    _soundPlayer->Play(_soundName, true, _volume);
  }
}

void LevelFryArea::OnItemEndDrop(LevelItem& item) {
  LevelSingleItemDropArea::OnItemEndDrop(item);
  // Occupancy overrides whatever the switch was last set to.
  SyncState(HasItemsOnSelf());
}

void LevelFryArea::OnItemPickUp(LevelItem& item) {
  LevelSingleItemDropArea::OnItemPickUp(item);
  SyncState(HasItemsOnSelf());
}

/// The pan may have been restored after the plate was.
void LevelFryArea::OnLevelPostInit() {
  LevelSingleItemDropArea::OnLevelPostInit();
  SyncSound();
}

PersistentData LevelFryArea::GetPersistentData() { return PDUtils::AddData({}, LevelFryAreaPD{_isOn}); }

void LevelFryArea::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelFryAreaPD>(allData)) SyncState(saved->isOn);
}

}  // namespace game
