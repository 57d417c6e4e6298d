/*
 * Makes copies of a prefab on a click or at the start of a drag. Both go through TrySpawn(), which
 * asks the subclass for the prefab, lets it set up the copy and then colours it. A click goes on
 * to the effects and sends the item off, while a drag passes its pointer events to the new item
 * until it ends.
 */
#include "game/behaviours/spawners/level_simple_spawner_base.h"

#include "framework/sound/sound_manager.h"
#include "game/behaviours/looks/level_colorable.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/behaviours/spawners/spawn_hop.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleSpawnerBase, Component, _spawnPoint, _spawner, _maxInstances, _useFifo, _isJump,
                   _isBasicDrop, _spawnOnDrag, _isPoofEffect, _destroyOnMaxInstances, _createStack, _shouldTryToColor,
                   _color, _parent, _soundName);

namespace {

constexpr Vector2 kHopLift{0, 0.1f};

}  // namespace

void LevelSimpleSpawnerBase::OnCreate() {
  if (!_spawnPoint) _spawnPoint = GetObject();
  if (!_spawner) _spawner = GetComponent<LevelSpawner>();
}

void LevelSimpleSpawnerBase::OnPointerClick(const PointerEvent& event) {
  // Leaves a drag to the handlers below, so that it does not spawn a second copy as a click.
  if (!event.dragging) SpawnOnClick();
}

void LevelSimpleSpawnerBase::SpawnOnClick() {
  const Ref<SceneObject> parent = ChooseParent();
  // True when ChooseParent() gives an area other than _parent itself. The copy then appears at
  // that area, and otherwise at _spawnPoint.
  const bool isOnPile = parent && parent != _parent;
  const Ref<LevelSpawn> spawn = TrySpawn((isOnPile ? parent : _spawnPoint)->GetPosition(), parent);
  const Ref<LevelItem> item = spawn ? spawn->GetComponent<LevelItem>() : nullptr;
  if (!item) return;

  if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
  if (_isPoofEffect) WenzoUtils::PlayVanishEffect(*item, {.parent = item->GetObject()});
  SendOff(*item);
  NotifySpawnDuringGameplay(item->GetObject());
  OnPostSpawn(*item);
}

Ref<SceneObject> LevelSimpleSpawnerBase::ChooseParent() const {
  // Without _createStack, or a drop area on _parent, the copy goes to _parent, which may be null.
  const Ref<LevelDropArea> pile = _parent && _createStack ? _parent->GetComponent<LevelDropArea>() : nullptr;
  return pile ? Ref<SceneObject>(LevelUtils::GetTopmostDropArea(*pile).GetObject()) : _parent;
}

Ref<LevelSpawn> LevelSimpleSpawnerBase::TrySpawn(Vector2 position, Ref<SceneObject> parent) {
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(GetPrefabToSpawn(), position, parent, _maxInstances, _useFifo);
  if (!spawn) return nullptr;
  // The subclass sets up the copy before the colour is applied.
  OnSpawn(*spawn);
  if (const auto colorable = spawn->GetComponent<ILevelColorable>(); colorable && _shouldTryToColor) {
    colorable->SetColor(_color, VrelSpriteColorType::Multiply, true);
  }
  return spawn;
}

void LevelSimpleSpawnerBase::SendOff(LevelItem& item) {
  // A jump wins over a basic drop when both are set. With neither, the item looks for the area
  // that it already lies in.
  if (_isJump) return HopOutNear(item, GetObject().GetPosition() + kHopLift);
  if (_isBasicDrop) return item.PerformBasicDrop();
  item.AssignCurrentDropAreaifExists();
}

void LevelSimpleSpawnerBase::DestroySelfIfNeeded() {
  // With a maximum of 3, counts of 0 to 2 stop here, and 3 goes on.
  if (!_destroyOnMaxInstances || _spawner->GetInstancesCount() < _maxInstances) return;
  const Ref<LevelItem> carrier = GetComponentInParent<LevelItem>();
  if (!carrier) return;
  // What lies on the carrier is let go first, so that it does not vanish too.
  carrier->ReleaseItemsOnSelf();
  LevelUtils::VanishLevelItem(*carrier, true);
}

void LevelSimpleSpawnerBase::OnBeginDrag(const PointerEvent& event) {
  // A second finger would leave the first one's copy in the air.
  if (!_spawnOnDrag || (_draggedSpawnedItem && _draggedSpawnedItem->IsDragging())) return;
  const Ref<LevelSpawn> spawn = TrySpawn(_spawnPoint->GetPosition(), nullptr);
  if (!spawn) return;
  NotifySpawnDuringGameplay(spawn->GetObject());

  _draggedSpawnedItem = spawn->GetComponent<LevelItem>();
  if (!_draggedSpawnedItem) return;
  // Takes the spawner's shape off the lock list before the new item locks the events to its own.
  RemoveFirst(*CShape::LockEventsToTheseShapes, GetComponent<CShape>());
  _draggedSpawnedItem->LockEventSystemToCurrentCShape();
  _draggedSpawnedItem->OnBeginDrag(event);
}

void LevelSimpleSpawnerBase::OnDrag(const PointerEvent& event) {
  // The drag began on the spawner, so its events still arrive here and are passed on.
  if (_draggedSpawnedItem) _draggedSpawnedItem->OnDrag(event);
}

void LevelSimpleSpawnerBase::OnEndDrag(const PointerEvent& event) {
  // Clears the field before the call, so that the spawner has let go of the item by the time its
  // drag ends.
  if (const Ref<LevelItem> item = std::exchange(_draggedSpawnedItem, nullptr)) item->OnEndDrag(event);
}

}  // namespace game
