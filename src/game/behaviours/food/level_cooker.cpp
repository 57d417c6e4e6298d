/*
 * Cooks the food on a drop area while a knob is on. A tap flips _isOn, then brings the sound, the
 * on-state object and the items present into line; after that, the drop area's events start and
 * stop single items. An item that is cooking has a timer in _itemsData, which calls SetCooked when
 * it runs out. Progress is not kept: stopping discards the timer, and the next start waits the
 * full time.
 */
#include "game/behaviours/food/level_cooker.h"

#include "game/behaviours/food/level_cookable_item_handler.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelCooker, Component, _dropArea, _onState, _soundPlayer, _soundName, _volume, _isOn);

namespace {
constexpr float kCookingSeconds = 2;
// BoolPD says nothing about its owner, so saving and loading must both use this key.
constexpr const char* kRecordKey = "LevelCooker";
}  // namespace

void LevelCooker::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelCooker::SyncState);
  _dropArea->OnItemEndDropAction.Add(this, [this](LevelItem& item) {
    // Food dropped while the cooker is off is left alone here; SyncState starts it when the knob
    // is turned on.
    if (_isOn) CookItem(item);
  });
  _dropArea->OnItemPickUpAction.Add(this, &LevelCooker::StopCookItem);
}

void LevelCooker::OnPointerClick(const PointerEvent& event) {
  // A drag that ends on the knob is not a tap and must not flip it.
  if (event.dragging) return;
  _isOn = !_isOn;
  SyncSound();
  SyncState();
}

void LevelCooker::SyncSound() {
  if (!_soundPlayer) return;
  if (_isOn) {
    _soundPlayer->Play(_soundName, true, _volume);
  } else {
    _soundPlayer->Stop();
  }
}

void LevelCooker::SyncState() {
  if (_onState) _onState->SetActive(_isOn);
  for (const Ref<LevelItem>& item : _dropArea->GetImmediateChildrenItems()) {
    // One that is still landing starts when it arrives: it may yet be snatched away, with no pick-up to stop it.
    const bool isLanding = static_cast<bool>(item->GetCurrentCandidateDropArea());
    _isOn && !isLanding ? CookItem(*item) : StopCookItem(*item);
  }
}

void LevelCooker::CookItem(LevelItem& item) {
  const auto cookable = item.GetComponent<LevelCookableItemHandler>();
  if (!cookable || cookable->IsCooked()) return;
  cookable->CookingSmokeSetActive(true);
  // Keeps an item to one timer. If it is started again after 1.5 seconds, the count begins anew
  // and it is cooked at 3.5.
  CancelTimer(item);
  // Running out changes only the food's look; the smoke goes on until StopCookItem.
  _itemsData.push_back(
      {&item, Tween::Wait(this, kCookingSeconds).OnComplete(cookable, [cookable] { cookable->SetCooked(); })});
}

void LevelCooker::StopCookItem(LevelItem& item) {
  if (const auto cookable = item.GetComponent<LevelCookableItemHandler>()) cookable->CookingSmokeSetActive(false);
  CancelTimer(item);
}

void LevelCooker::CancelTimer(LevelItem& item) {
  for (LevelCookerItemData& data : _itemsData) {
    if (data.item == &item) data.timer.Cancel();
  }
  // Also removes other items' finished timers, which is why completion does not have to touch the
  // list.
  std::erase_if(_itemsData, [](const LevelCookerItemData& data) { return !data.timer.IsRunning(); });
}

PersistentData LevelCooker::GetPersistentData() { return PDUtils::AddData({}, BoolPD{_isOn}, kRecordKey); }

void LevelCooker::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  // Sets only the flag; the on-state object and the food follow when SyncState runs.
  if (const auto saved = PDUtils::TryGetData<BoolPD>(allData, kRecordKey)) _isOn = saved->value;
}

}  // namespace game
