/*
 * Items travel between levels as bulk data stored under a key made from a scene name. A drop
 * stores the item under the target scene's key and makes it vanish; at its start a level spawns
 * what lies under its own key and puts it on the hatch. An override of GetBulkDataKey must
 * therefore give the same key for a scene in both levels.
 */
#include "game/level/areas/special/level_switch_level_drop_area.h"

#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/separated_pd_manager.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelSwitchLevelDropArea, LevelDropArea, _levelType);

void LevelSwitchLevelDropArea::OnCreate() {
  LevelDropArea::OnCreate();
  LevelManager::OnPrePostInitAction.Add(this, &LevelSwitchLevelDropArea::ReceiveItems);
}

void LevelSwitchLevelDropArea::OnItemEndDrop(LevelItem& item) {
  LevelDropArea::OnItemEndDrop(item);
  // A landing before post-init sends nothing, so an item set down while the level starts stays
  // here.
  if (!LevelManager::IsManagerPostInit()) return;

  item.GetObject().SetParent(nullptr);
  if (!SeparatedPDManager::AddToBulkData(GetBulkDataKey(GetSceneName(_levelType)), item.GetPDPrefab())) {
    // It cannot travel, so it must not vanish.
    return item.GetObject().SetParent(GetObject());
  }
  OnMovingItemToOtherLevel(item);
  LevelUtils::VanishLevelItem(item, false);
}

void LevelSwitchLevelDropArea::ReceiveItems() {
  const auto arrivals =
      SeparatedPDManager::TrySpawnObjectsFromBulkData(GetBulkDataKey(GameSceneManager::GetCurrentSceneName()), true);
  if (!arrivals) return;
  for (const Ref<PDPrefab>& arrival : *arrivals) {
    const auto item = arrival->GetComponent<LevelItem>();
    if (!item) {
      Log::Error("No LevelItem found for item[{}]", arrival->GetName());
      continue;
    }
    item->GetObject().SetParent(GetObject());
    item->GetObject().SetLocalPosition3D({});
    OnItemSpawn(*item);
  }
}

}  // namespace game
