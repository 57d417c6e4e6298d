/*
 * Spawns scoops of one look from a tub, by click or by drag. Both ways go through SpawnScoop,
 * which dresses the scoop and notes it in _iceCreamItemHandler. A click drops it at once, while a
 * drag hands the event lock to the scoop and passes the drag events on until the release. Whoever
 * calls SpawnScoop has to clear that field afterwards, or later clicks are turned away.
 */
#include "game/content/ice_cream/level_ice_cream_container.h"

#include "engine/render/sprite.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/ice_cream/level_ice_cream_item_handler.h"
#include "game/core/shapes/c_shape.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

REGISTER_COMPONENT(LevelIceCreamContainer, Component, _iceCreamSprite, _icsCreamPrefab, _spawner, _soundName,
                   _effectColor);

Ref<LevelSpawn> LevelIceCreamContainer::GetPrefabToSpawn() const { return LevelSpawn::TryGetSpawn(_icsCreamPrefab); }

Ref<LevelItem> LevelIceCreamContainer::SpawnScoop() {
  const Ref<LevelSpawn> prefab = GetPrefabToSpawn();
  if (!prefab) return nullptr;
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(prefab, GetObject().GetPosition(), nullptr, MAX_SCOOPS, true);
  if (!spawn) return nullptr;
  const Ref<LevelIceCreamItemHandler> scoop = spawn->GetComponent<LevelIceCreamItemHandler>();
  const Ref<LevelItem> item = spawn->GetComponent<LevelItem>();
  if (!scoop || !item) return nullptr;
  scoop->SetBaseSprite(_iceCreamSprite);
  scoop->SetColorEffectColor(_effectColor);
  NotifySpawnDuringGameplay(item->GetObject());
  _iceCreamItemHandler = scoop;
  return item;
}

void LevelIceCreamContainer::OnPointerClick(const PointerEvent& event) {
  // A set handler means that a dragged scoop is still out, so a click meanwhile makes no second
  // one.
  if (event.dragging || _iceCreamItemHandler) return;
  const Ref<LevelItem> item = SpawnScoop();
  if (!item) return;
  item->PerformBasicDrop();
  _iceCreamItemHandler = nullptr;
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
}

void LevelIceCreamContainer::OnBeginDrag(const PointerEvent& event) {
  _iceCreamLevelItem = SpawnScoop();
  if (!_iceCreamLevelItem) return;
  if (!_cShape) _cShape = GetComponent<CShape>();
  // The tub gives up its own hold on input before the scoop takes it.
  RemoveFirst(*CShape::LockEventsToTheseShapes, _cShape);
  _iceCreamLevelItem->LockEventSystemToCurrentCShape();
  _iceCreamLevelItem->OnBeginDrag(event);
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
}

void LevelIceCreamContainer::OnDrag(const PointerEvent& event) {
  if (_iceCreamLevelItem) _iceCreamLevelItem->OnDrag(event);
}

void LevelIceCreamContainer::OnEndDrag(const PointerEvent& event) {
  // Nothing is passed on if the spawn had failed. The field is emptied first, so no later drag
  // event reaches a released scoop.
  if (const Ref<LevelItem> item = std::exchange(_iceCreamLevelItem, nullptr)) item->OnEndDrag(event);
  _iceCreamItemHandler = nullptr;
}

}  // namespace game
