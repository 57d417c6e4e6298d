/*
 * Shares out shuffled templates and clothes among a row of lockers before the level's post-init.
 * The manager prepares both lists, then offers each locker an item, a cloth or both. The locker
 * stores the offer, and decides by its contents and a random draw whether to spawn.
 */
#include "game/content/lockers/level_lockers_manager.h"

#include "engine/core/random.h"
#include "framework/utils/encodings.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelLockerSpawnOnPostInit, LevelSpawnOnLevelPostInit, _dropArea);
REGISTER_COMPONENT(LevelLockersManager, Component, _lockers);

void LevelLockerSpawnOnPostInit::OnCreate() {
  // Unlike a lone spawner, it waits for its manager at the level's start.
  GameSceneManager::OnBeforeSceneLoadStage1Action.Add(this, &LevelLockerSpawnOnPostInit::DestroyCurrentItems);
}

void LevelLockerSpawnOnPostInit::SpawnOnInit(std::optional<PDPrefabReference> item, std::optional<std::string> cloth) {
  // Stored before spawning, because GetItemPrefab and GetClothingItem answer from these fields.
  _item = std::move(item);
  _cloth = std::move(cloth);
  SpawnOnInit();
}

void LevelLockerSpawnOnPostInit::SpawnOnInit() {
  if (_dropArea->GetObject().GetChildCount() > 0) return;
  // A draw of 0.3 goes on to spawn, while 0.7 leaves the locker empty.
  if (Random::Value() > LevelLockersManager::FILL_CHANCE) return;
  LevelSpawnOnLevelPostInit::SpawnOnInit();
}

void LevelLockersManager::OnCreate() { LevelManager::OnPrePostInitAction.Add(this, &LevelLockersManager::InitLockers); }

void LevelLockersManager::InitLists() {
  const LevelLockerSpawnOnPostInit& first = *_lockers.at(0);
  // This is a copy, so shuffling it leaves the first locker's own list in order.
  _items = first.GetPDPrefabReference();
  Utils::ShuffleIList(_items);
  const Shared<TextAsset>& list = first.GetClothingList();
  if (!list) return;
  if (auto config = Utils::TryLoadSerializableClassFromString<LevelSpawnOnLevelPostInit::Config>(list->text)) {
    _clothes = std::move(config->items);
    Utils::ShuffleIList(_clothes);
  }
}

void LevelLockersManager::InitLockers() {
  if (_lockers.empty()) return;
  InitLists();
  if (_clothes.empty()) {
    Log::Error("{}: The lockers have no clothing list!", WenzoUtils::CreateHierarchyLog(GetObject()));
    return;
  }
  const int items = Count(_items);
  const int clothes = Count(_clothes);
  for (int i = 0; i < Count(_lockers); ++i) {
    // With 3 items and 5 clothes, lockers 0 to 2 take their own index and later ones draw from 0
    // to 2, so repeats can occur from there on. The lower bound of 1 keeps the range from being
    // empty when there are no items.
    const int index = i < items && i < clothes ? i : Random::Range(0, std::max(items, 1));
    // An index beyond the end of a list, which is shorter than the other, gives nothing of it.
    std::optional<PDPrefabReference> item;
    if (index < items) item = _items[index];
    std::optional<std::string> cloth;
    if (index < clothes) cloth = _clothes[index];
    _lockers[i]->SpawnOnInit(std::move(item), std::move(cloth));
  }
}

}  // namespace game
