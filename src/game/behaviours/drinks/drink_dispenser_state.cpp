/*
 * Makes the liquid, the particles and the listeners follow one flag, which Toggle flips, with the
 * loop sound beside it, and RestoreState reads from the save.
 */
#include "game/behaviours/drinks/drink_dispenser_state.h"

#include "engine/particles/particle_system.h"
#include "game/behaviours/drinks/level_drink_dispenser_liquid.h"
#include "game/core/persistence/records/kitchen_records.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

void DrinkDispenserState::SyncState() {
  _liquid->SetEnabled(_isOpen);
  _particleSystem->SetEmissionEnabled(_isOpen);
  OnSyncStateAction(_isOpen);
}

void DrinkDispenserState::Toggle() {
  _isOpen = !_isOpen;
  SyncState();
  if (!_soundPlayer || _loopSound.empty()) return;
  if (_isOpen) {
    _soundPlayer->Play(_loopSound, true);
  } else {
    _soundPlayer->Stop();
  }
}

void DrinkDispenserState::RestoreState(const PersistentData& allData) {
  const auto saved = PDUtils::TryGetData<LevelDrinkDispenserPD>(allData);
  // Without a record the configured state stands, and listeners are not called.
  if (!saved) return;
  _isOpen = saved->isOpen;
  SyncState();
}

}  // namespace game
