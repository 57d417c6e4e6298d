/*
 * Drives four separate props: a snack button, a timed board, a pot and a flush button. The snack
 * button spawns a snack, waits, then lets DropSnack tween it down, while the flush button plays
 * its effects at once; both use _isPressed to ignore taps until they are done. The board loops in
 * a routine begun in OnStart, and the pot flips a saved flag.
 */
#include "game/content/gadgets/small_devices.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/timers.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

REGISTER_COMPONENT(LevelSnackMachineItem, Component, _spawner, _prefab, _spawnPoint, _yDropPosition);
REGISTER_COMPONENT(LevelTimeBoard, Component, _row, _sprites);
REGISTER_COMPONENT(LevelToggleablePot, LevelStationaryItem, _closedState, _openState);
REGISTER_COMPONENT(LevelToiletButtons, LevelStationaryItem, _particleSystem);

namespace {

constexpr std::string_view kPotKey = "LevelToggleablePot";
/// Over this height a snack falls no longer.
constexpr float kLongestFall = 10;

}  // namespace

float LevelSnackMachineItem::GetFallSeconds(float fromY, float toY) {
  // A fall of 5 units gives 0.5 and so 2 s; one of 20 is held at 1 and takes 3 s.
  const float distance = (fromY - toY) / kLongestFall;
  return distance < 0 ? 1 : 1 + 2 * std::min(distance, 1.0f);
}

void LevelSnackMachineItem::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || _isPressed) return;
  _isPressed = true;
  // Spawned under the button's own parent, the snack has its local height in the same frame as the
  // button's, from which the fall is timed.
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(LevelSpawn::TryGetSpawn(_prefab), _spawnPoint->GetPosition(),
                                                         GetObject().GetParent(), MAX_SNACKS, true);
  if (!spawn) {
    // The machine stays usable rather than jamming for the rest of the visit.
    WenzoUtils::LogErrorWithInfo("No snack could be made", this);
    _isPressed = false;
    return;
  }
  NotifySpawnDuringGameplay(spawn->GetObject());
  SoundManager::instance->Play("Vending Machine");
  mivo::Utils::SetTimer(*this, RELEASE_SECONDS, [this, snack = spawn->GetComponent<LevelItem>()] { DropSnack(snack); });
}

void LevelSnackMachineItem::DropSnack(Ref<LevelItem> snack) {
  const float targetY = _yDropPosition->GetLocalPosition().y - Random::Range(0.0f, MAX_DROP_SPREAD);
  const float seconds = GetFallSeconds(GetObject().GetLocalPosition().y, targetY);
  // Set before the check on the snack, so the button is freed even if the snack has gone in the
  // meantime.
  Tween::After(this, seconds, [this] { _isPressed = false; });
  if (!snack) return;
  snack->SetMoving(true);
  Tween::MoveLocalY(snack, targetY, seconds).With(Ease::OutBounce).OnComplete(snack, [snack] {
    // The snack hangs under the button's parent only until it has landed.
    snack->GetObject().SetParent(nullptr);
    snack->SetMoving(false);
  });
}

void LevelTimeBoard::OnStart() { StartRoutine(Animate()); }

Routine LevelTimeBoard::Animate() {
  // An empty list would also make the remainder below divide by zero.
  if (!_row || _sprites.empty()) {
    WenzoUtils::LogErrorWithInfo("The board has no rows to show", this);
    co_return;
  }
  while (true) {
    _row->SetSprite(_sprites[_counter]);
    // With three sprites the index runs 0, 1, 2 and then 0 again.
    _counter = (_counter + 1) % Count(_sprites);
    co_await Seconds(ROW_SECONDS);
  }
}

void LevelToggleablePot::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  _isOpen = !_isOpen;
  SyncState();
}

void LevelToggleablePot::SyncState() {
  _closedState->SetActive(!_isOpen);
  _openState->SetActive(_isOpen);
}

// BoolPD says nothing of its owner, so the flag is stored and looked up under the pot's key.
PersistentData LevelToggleablePot::GetPersistentData() { return PDUtils::AddData({}, BoolPD{_isOpen}, kPotKey); }

void LevelToggleablePot::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<BoolPD>(allData, kPotKey);
  if (!saved) return;
  _isOpen = saved->value;
  SyncState();
}

void LevelToiletButtons::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || _isPressed) return;
  _isPressed = true;
  _particleSystem->Play();
  SoundManager::instance->Play("Toilet Flush");
  // The lock lasts as long as the sound, so the length asked for must be that of the sound played
  // above.
  mivo::Utils::SetTimer(*this, SoundManager::instance->GetSoundLength("Toilet Flush"), [this] { _isPressed = false; });
}

}  // namespace game
