/*
 * Ties a level item to one hunt game by that game's guid. An item gets its guid either from
 * SetTypeHandler() or from saved data, and InitIfNeeded() then keeps it only if that same game is
 * still running. While it lives, its first drag is noted in the hunt's state, and the end of the
 * game by time or completion removes it with an effect.
 */
#include "game/world/hunts/scavenger_hunt_item_handler.h"

#include "game/core/utils/objects.h"
#include "game/core/utils/wenzo_constants.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/world/hunts/scavenger_hunt_manager.h"

namespace game {

REGISTER_COMPONENT(ScavengerHuntItemHandler, Component, _scavengerHuntType);

void ScavengerHuntItemHandler::OnCreate() {
  _levelItem = GetComponent<LevelItem>();
  LevelManager::OnPrePostInitAction.Add(this, &ScavengerHuntItemHandler::InitIfNeeded);
  if (_levelItem)
    _levelItem->OnBeginDragAction.Add(this, [this](DragDropItemBase&, const PointerEvent&) { OnBeginDrag(); });
}

void ScavengerHuntItemHandler::InitIfNeeded() {
  // Both the level's init event and a spawn during play lead here, and only the first call may
  // decide. SetTypeHandler() sets the flag too, which spares an item that was bound directly.
  if (_didInit) return;
  _didInit = true;
  const Shared<ScavengerHuntTypeHandler> handler = ScavengerHuntManager::FindHandler(_scavengerHuntType);
  if (handler && handler->IsGameRunning() && _gameGuid == handler->GameGuid()) return SetTypeHandler(handler);
  Remove(false);
}

void ScavengerHuntItemHandler::SetTypeHandler(const Shared<ScavengerHuntTypeHandler>& handler) {
  _didInit = true;
  // Subscribes once per handler; a repeated call with the same one only refreshes the guid.
  if (_handler != handler) {
    _handler = handler;
    handler->OnTimeUpAction.Add(this, [this] { Remove(true); });
    handler->OnGameCompletedAction.Add(this, [this] { Remove(true); });
  }
  _gameGuid = handler->GameGuid();
}

void ScavengerHuntItemHandler::OnBeginDrag() {
  if (!_handler || !_handler->IsGameRunning() || _handler->GameGuid() != _gameGuid) return;
  if (ScavengerHuntTypeState::SpawnState* entry = _handler->State().TryGetSpawnState(SpawnerID)) {
    entry->didUserInteractWithItem = true;
  }
}

void ScavengerHuntItemHandler::Remove(bool withVanishEffect) {
  SceneObject& object = GetObject();
  if (object.HasTag(WenzoConstants::Tags::DESTROYED)) return;
  if (!_levelItem) return Log::Error("No LevelItem found on [{}]", object.GetName());
  if (withVanishEffect) WenzoUtils::PlayVanishEffect(*_levelItem, {.isSourceDestroyed = true});
  // A copy, so that the loops do not depend on MyAreas staying unchanged. All areas are disabled
  // first, and only then are the held items released.
  const std::vector<Ref<LevelAreaBase>> areas = _levelItem->MyAreas;
  for (const Ref<LevelAreaBase>& area : areas) {
    if (area) area->SetEnabled(false);
  }
  for (const Ref<LevelAreaBase>& area : areas) {
    if (const auto holder = area.As<IItemsHolderArea>()) holder->ReleaseItems();
  }
  WenzoUtils::DestroyGeneric(object);
}

PersistentData ScavengerHuntItemHandler::GetPersistentData() {
  return PDUtils::AddData({}, ScavengerHuntItemHandlerPD{_gameGuid, SpawnerID});
}

// Has to run before InitIfNeeded(): without the saved guid the item matches no running game and is
// removed.
void ScavengerHuntItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<ScavengerHuntItemHandlerPD>(allData);
  if (!saved) return;
  _gameGuid = saved->gameGuid;
  SpawnerID = saved->spawnerId;
}

}  // namespace game
