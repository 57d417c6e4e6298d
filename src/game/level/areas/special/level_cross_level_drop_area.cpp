#include "game/level/areas/special/level_cross_level_drop_area.h"

#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/persistence/separated_pd_manager.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {

/// Its guids go with it at once, since a copy that arrives may bear them.
void Remove(SceneObject& item) {
  for (const auto& part : item.GetComponentsInChildren<PDSceneObject>(Include::Inactive)) part->SetSceneGuid({});
  LevelUtils::DestroyLevelItem(item.GetComponent<LevelItem>(), false);
}

/// A thing that comes back takes the place of its former self, or each round trip would double it.
void RemoveFormerSelf(const std::string& sceneGuid) {
  if (sceneGuid.empty()) return;
  const Ref<SceneObject> former = PDSceneObject::All.FindObject(sceneGuid);
  // A part that is no thing of its own goes with the thing that has it.
  if (former && former->HasComponent<LevelItem>()) Remove(*former);
}

}  // namespace

REGISTER_COMPONENT(LevelCrossLevelDropArea, LevelDropArea, _levelType);

void LevelCrossLevelDropArea::OnCreate() {
  LevelDropArea::OnCreate();
  LevelManager::OnPrePostInitAction.Add(this, &LevelCrossLevelDropArea::ReceiveItems);
  PersistentDataManager::OnPreSaveProgressAction.Add(this, &LevelCrossLevelDropArea::ShareItems);
}

void LevelCrossLevelDropArea::ShareItems() {
  const std::string key = GetBulkDataKey(GetSceneName(_levelType));
  // In place of what the key held, even when there is nothing here: the twin must learn that what it last had from
  // here has been taken out. The file keeps the last record until the save writes this one whole, since a twin that
  // finds none keeps what it has, and would hand that back over this one's contents.
  SeparatedPDManager::StartBulkData(key);
  for (const Ref<LevelItem>& item : GetObject().GetComponentsInImmediateChildren<LevelItem>()) {
    // The other level does not know this area, so the record has no parent, but keeps the place on it.
    item->GetObject().SetParent(nullptr, false);
    SeparatedPDManager::AddToBulkData(key, item->GetPDPrefab());
    item->GetObject().SetParent(GetObject(), false);
  }
}

void LevelCrossLevelDropArea::ReceiveItems() {
  const std::string key = GetBulkDataKey(GameSceneManager::GetCurrentSceneName());
  const auto bulk = SeparatedPDManager::TryLoadBulkData(key);
  if (!bulk) return;
  // The twin has been played since this level saved, so what it holds now is all that lies here: what was taken
  // out over there lives on in that level.
  for (const Ref<LevelItem>& item : GetObject().GetComponentsInImmediateChildren<LevelItem>()) {
    Remove(item->GetObject());
  }
  // What it carries may have lain elsewhere here since it left, and must not be here twice either.
  for (const auto& object : bulk->items) {
    for (const auto& item : object.items) {
      for (const auto& part : item.sceneObjectsData) RemoveFormerSelf(part.sceneGuid);
    }
  }
  if (const auto arrivals = SeparatedPDManager::TrySpawnObjectsFromBulkData(key, true)) {
    for (const Ref<PDPrefab>& arrival : *arrivals) arrival->GetObject().SetParent(GetObject(), false);
  }
}

}  // namespace game
