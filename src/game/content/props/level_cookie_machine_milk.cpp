/*
 * Switches the milk on and off by click and keeps the choice in the save. A click flips _isOn and
 * a load overwrites it, and both then call SyncState, which passes it on to the liquid and the
 * particles.
 */
#include "game/content/props/level_cookie_machine_milk.h"

#include "engine/particles/particle_system.h"
#include "game/behaviours/drinks/level_drink_dispenser_liquid.h"

namespace game {

REGISTER_COMPONENT(LevelCookieMachineMilk, LevelStationaryItem, _drinkDispenserLiquid, _particleSystem, _isOn);

void LevelCookieMachineMilk::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  _isOn = !_isOn;
  SyncState();
}

void LevelCookieMachineMilk::SyncState() {
  _drinkDispenserLiquid->SetEnabled(_isOn);
  _particleSystem->SetEmissionEnabled(_isOn);
}

PersistentData LevelCookieMachineMilk::GetPersistentData() {
  return PDUtils::AddData({}, LevelCookieMachineMilkPD{_isOn});
}

void LevelCookieMachineMilk::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetDataIfExists<LevelCookieMachineMilkPD>(allData);
  // With no saved record the current state stays as it is.
  if (!saved) return;
  _isOn = saved->isOn;
  SyncState();
}

}  // namespace game
