/*
 * Turns a click into a toggle of the shared stream state, adds a sound for the new state, and
 * saves whether the stream is open.
 */
#include "game/behaviours/drinks/level_drink_dispenser.h"

#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/drinks/level_drink_dispenser_liquid.h"
#include "game/core/persistence/records/kitchen_records.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelDrinkDispenser, InteractableItem, _isOpen, _liquid, _particleSystem, _soundPlayer, _loopSound,
                   _onSound, _offSound);

void LevelDrinkDispenser::OnPointerClick(const PointerEvent& event) {
  // The end of a drag must not work the tap.
  if (event.dragging) return;
  Toggle();
  // Chosen after Toggle, so _onSound goes with a stream that has just opened.
  if (const std::string& sound = _isOpen ? _onSound : _offSound; !sound.empty()) SoundManager::instance->Play(sound);
}

PersistentData LevelDrinkDispenser::GetPersistentData() { return PDUtils::AddData({}, LevelDrinkDispenserPD{_isOpen}); }

}  // namespace game
