/*
 * Makes a click on a portable item toggle its dispenser, and saves the open state together with
 * the item's own data.
 */
#include "game/behaviours/drinks/level_moveable_drink_dispenser.h"

#include "engine/particles/particle_system.h"
#include "game/behaviours/drinks/level_drink_dispenser_liquid.h"
#include "game/core/persistence/records/kitchen_records.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelMoveableDrinkDispenser, LevelItem, _isOpen, _liquid, _particleSystem, _soundPlayer, _loopSound);

void LevelMoveableDrinkDispenser::OnCreate() {
  LevelItem::OnCreate();
  // Set after the base OnCreate, so that a click only toggles and does not make the item jump as
  // well.
  _shouldJumpOnClick = false;
}

void LevelMoveableDrinkDispenser::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  Toggle();
}

PersistentData LevelMoveableDrinkDispenser::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelDrinkDispenserPD{_isOpen});
}

void LevelMoveableDrinkDispenser::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  // Reads the same record that GetPersistentData adds, once the item itself has been restored.
  RestoreState(allData);
}

}  // namespace game
