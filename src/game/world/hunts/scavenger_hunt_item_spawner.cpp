/*
 * Places one hidden item in the level. The hunt's state says which template belongs to this
 * spawner's id and whether it is already out, and SpawnIfNeeded() acts on that at level init, at a
 * game start and when an item of the same template is about to be destroyed. The game guid and
 * template are saved with the spawner, so that it can tell its own game from a later one.
 */
#include "game/world/hunts/scavenger_hunt_item_spawner.h"

#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"
#include "game/world/hunts/scavenger_hunt_item_handler.h"
#include "game/world/hunts/scavenger_hunt_manager.h"

namespace game {

REGISTER_COMPONENT(ScavengerHuntItemSpawner, Component, _scavengerHuntType, _spawnerID, _parentToSpawnUnder,
                   _positionTransform);

void ScavengerHuntItemSpawner::OnCreate() {
  LevelManager::OnPrePostInitAction.Add(this, &ScavengerHuntItemSpawner::OnLevelPrePostInit);
}

void ScavengerHuntItemSpawner::OnLevelPrePostInit() {
  _handler = ScavengerHuntManager::FindHandler(_scavengerHuntType);
  if (!_handler) return;
  _handler->OnGameStartAction.Add(this, &ScavengerHuntItemSpawner::SpawnIfNeeded);
  _handler->OnBeforeDestroyGameItemAction.Add(this, &ScavengerHuntItemSpawner::OnBeforeDestroyGameItem);
  if (_handler->IsGameRunning()) return SpawnIfNeeded();
  _gameGuid.clear();
  _prefabGuid.clear();
}

void ScavengerHuntItemSpawner::OnBeforeDestroyGameItem(const std::string& prefabGuid) {
  // The type handler clears didSpawn before it raises this event, which is what lets
  // SpawnIfNeeded() get past its check.
  if (!_prefabGuid.empty() && _prefabGuid == prefabGuid) SpawnIfNeeded();
}

// Needs _handler, which holds because the callers are reached only after OnLevelPrePostInit() has
// found one.
void ScavengerHuntItemSpawner::SpawnIfNeeded() {
  if (!_handler->IsGameRunning()) return;
  ScavengerHuntTypeState::SpawnState* entry = _handler->State().TryGetSpawnState(_spawnerID);
  if (!entry || entry->didSpawn) return;
  // Values from another game are stale. If game A left a template here and game B is running, the
  // template is cleared and then taken from B's entry.
  if (_gameGuid != _handler->GameGuid()) {
    _gameGuid = _handler->GameGuid();
    _prefabGuid.clear();
  }
  if (_prefabGuid.empty()) _prefabGuid = entry->prefabGuid;
  if (_prefabGuid.empty()) return;
  // Marked before the spawn, so that a further call finds the item already out.
  entry->didSpawn = true;
  const SceneObject& place = _positionTransform ? *_positionTransform : GetObject();
  const Ref<PDPrefab> spawned = PDUtils::Spawn(_prefabGuid, place.GetPosition());
  if (!spawned) return;
  if (const auto item = spawned->GetComponent<ScavengerHuntItemHandler>()) {
    // Gives the item the running game's guid; the id below it lets a drag find the right entry in
    // the state.
    item->SetTypeHandler(_handler);
    item->SpawnerID = _spawnerID;
  } else {
    Log::Error("No ScavengerHuntItemHandler found of instance[{}]", spawned->GetObject().GetName());
  }
  if (!_parentToSpawnUnder) return;
  spawned->GetObject().SetParent(_parentToSpawnUnder);
  if (const auto levelItem = spawned->GetComponent<LevelItem>()) levelItem->AssignCurrentDropAreaifExists();
}

PersistentData ScavengerHuntItemSpawner::GetPersistentData() {
  return PDUtils::AddData({}, ScavengerHuntItemSpawnerPD{_gameGuid, _prefabGuid});
}

void ScavengerHuntItemSpawner::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<ScavengerHuntItemSpawnerPD>(allData);
  if (!saved) return;
  _gameGuid = saved->gameGuid;
  _prefabGuid = saved->prefabGuid;
}

}  // namespace game
