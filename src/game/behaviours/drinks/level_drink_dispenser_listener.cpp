/*
 * Switches a particle system on or off some time after its dispenser changes. A sync stores the
 * new state and restarts the single routine, which waits for _delay and then applies it. Of
 * several quick taps, only the last takes effect.
 */
#include "game/behaviours/drinks/level_drink_dispenser_listener.h"

#include "engine/particles/particle_system.h"
#include "game/behaviours/drinks/level_drink_dispenser.h"
#include "game/core/persistence/records/kitchen_records.h"

namespace game {

REGISTER_COMPONENT(LevelDrinkDispenserListener, Component, _drinkDispenser, _particleSystem, _delay);

void LevelDrinkDispenserListener::OnCreate() {
  _drinkDispenser->OnSyncStateAction.Add(this, &LevelDrinkDispenserListener::OnSyncState);
}

void LevelDrinkDispenserListener::OnSyncState(bool isOn) {
  _isOn = isOn;
  RestartRoutine(_operation, Operate());
}

Routine LevelDrinkDispenserListener::Operate() {
  co_await Seconds(_delay);
  _particleSystem->SetEmissionEnabled(_isOn);
}

PersistentData LevelDrinkDispenserListener::GetPersistentData() {
  // Saves the state last asked for, even if the delay has not yet run out.
  return PDUtils::AddData({}, LevelDrinkDispenserListenerPD{_isOn});
}

void LevelDrinkDispenserListener::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelDrinkDispenserListenerPD>(allData);
  if (!saved) return;
  _isOn = saved->isOn;
  // A restore takes effect at once, without the delay.
  _particleSystem->SetEmissionEnabled(_isOn);
}

}  // namespace game
