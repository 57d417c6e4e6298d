// Where an item is saved to be, and how it settles when its level starts.
#include "engine/core/strings.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

PersistentData LevelItem::GetPersistentData() {
  LevelItemPD data{.position = IsMoving() ? GetObject().GetPosition() : GetObject().GetLocalPosition(),
                   .isMoving = IsMoving(),
                   .isFlipped = _isFlipped};
  if (_inCharacterSceneGuid.empty()) {
    data.parent = PDSceneObject::GuidOf(GetObject().GetParent());
  } else {
    data.parent = _inCharacterSceneGuid;
    data.itemOnCharacterType = _itemOnCharacterType;
  }
  return PDUtils::AddData({}, data);
}

void LevelItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  const std::optional<LevelItemPD> saved = PDUtils::TryGetData<LevelItemPD>(allData);
  if (!saved) return;
  // What it lay on may have been restored first, and let it fall from where the scene had put it: the save says where
  // it is now, and whether it was on its way.
  ShouldDropOnNextLevelPostInit = false;

  RestoreParent(saved->parent, sceneObjects);
  SetFlipped(saved->isFlipped);
  _lastPDData = saved;
  if (saved->itemOnCharacterType != ItemOnCharacterType::None && TryRestoreOnCharacter(*saved)) return;

  if (saved->isMoving) {
    GetObject().SetPosition3D({saved->position, 0});
    SetMoving(true);
  } else {
    GetObject().SetLocalPosition3D({saved->position, 0});
  }
}

void LevelItem::RestoreParent(const std::string& guid, const SceneObjectMap& sceneObjects) {
  if (Trim(guid).empty()) {
    const Ref<SceneObject> parent = GetObject().GetParent();
    if (parent && parent->HasComponent<PDSceneObject>()) GetObject().SetParent(nullptr);
  } else if (const Ref<SceneObject> parent = sceneObjects.FindObject(guid)) {
    // Two things may have swapped places since the scene was laid out, and the other may not be restored yet.
    if (parent->IsChildOf(GetObject())) {
      const Ref<LevelItem> carrier = parent->GetComponentInParent<LevelItem>(Include::Inactive);
      if (carrier != this) carrier->GetObject().SetParent(nullptr);
    }
    GetObject().SetParent(parent);
  } else {
    Log::Error("{} parent[{}] is not in the objects collection!", GetName(), guid);
    SetMoving(true);
  }
}

void LevelItem::EnsureLevelPostInitAciton(Callback<> action) {
  if (LevelManager::IsManagerPostInit()) return action();
  _postInitActions.push_back(std::move(action));
}

void LevelItem::OnLevelPostInit() {
  AssignCurrentDropAreaifExists();
  for (const Callback<>& action : std::exchange(_postInitActions, {})) action();
  if (!GetObject().IsActiveInHierarchy()) return;

  if (std::exchange(ShouldDropOnNextLevelPostInit, false)) return PerformBasicDrop();

  if (_lastPDData ? IsMoving() : _didDetachFromParentOnSceneLoad) {
    SetSortingOrder(SortingOrderType::Dragging);
    PerformBasicDrop();
  } else if (_lastPDData && !GetObject().GetParent()) {
    SetSortingOrder(SortingOrderType::Default);
  }
}

/// What the scene laid on this item outlives it, and falls at post-init.
void LevelItem::OnBeforeDestroyOnSceneLoad() {
  LevelManager::OnPrePostInitAction.Remove(this);
  LevelManager::OnPostInitAction.Remove(this);
  for (const Ref<LevelAreaBase>& area : std::vector(MyAreas)) {
    const Ref<LevelDropArea> dropArea = area.As<LevelDropArea>();
    const std::vector<Ref<LevelItem>> items =
        dropArea ? dropArea->GetImmediateChildrenItems()
                 : area->GetObject().GetComponentsInImmediateChildren<LevelItem>(Include::Inactive);
    for (const Ref<LevelItem>& item : items) {
      item->_didDetachFromParentOnSceneLoad = true;
      item->GetObject().SetParent(nullptr);
    }
  }
}

}  // namespace game
