/*
 * Small components that sit beside a drop area and react to its actions: they fix the facing of
 * items, switch objects on or off, or play a sound. Those that subscribe do so when created, and
 * stay idle on an object without a drop area.
 */
#include "game/level/areas/drop/level_drop_area_handlers.h"

#include "framework/sound/sound_manager.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelDropAreaForceFlippedStateHandler, Component, _isFlipped);
REGISTER_COMPONENT(LevelDropAreaKeepOnTopWhileFalling, Component);
REGISTER_COMPONENT(LevelDropAreaSetActiveOnItemDropHandler, Component, _setActiveTrueOnDrop, _gameObjects);
REGISTER_COMPONENT(LevelDropAreaSoundOnItemEndDropHandler, Component, _soundName, _volume);

void LevelDropAreaForceFlippedStateHandler::OnCreate() {
  if (const auto area = GetComponent<LevelDropArea>()) {
    // Set as the drop begins, so the item already faces the right way before it lands.
    area->OnItemBeginDropAction.Add(this, [this](LevelItem& item) { item.SetFlipped(_isFlipped); });
  }
}

void LevelDropAreaSetActiveOnItemDropHandler::OnCreate() {
  const auto area = GetComponent<LevelDropArea>();
  if (!area) return;
  area->OnItemEndDropAction.Add(this, [this] { ShowOccupied(true); });
  area->OnItemPickUpAction.Add(this, [this] { ShowOccupied(false); });
  LevelManager::OnPostInitAction.Add(this, [this, area] {
    // An item that is there from the start raises no drop event; an empty area leaves the objects
    // as the scene has them.
    if (area->GetFirstChildItem()) ShowOccupied(true);
  });
}

void LevelDropAreaSetActiveOnItemDropHandler::ShowOccupied(bool isOccupied) {
  // With _setActiveTrueOnDrop false the sense is reversed: occupied hides the objects, empty shows
  // them.
  for (const Ref<SceneObject>& object : _gameObjects) object->SetActive(isOccupied == _setActiveTrueOnDrop);
}

void LevelDropAreaSoundOnItemEndDropHandler::OnCreate() {
  if (const auto area = GetComponent<LevelDropArea>()) {
    area->OnItemEndDropAction.Add(this, [this] { SoundManager::instance->Play(_soundName, _volume); });
  }
}

}  // namespace game
