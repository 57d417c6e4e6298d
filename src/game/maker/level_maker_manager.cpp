/*
 * Switches a furnished room between play and maker mode when the menu opens or closes. Opening
 * hides the level items and puts each furniture piece into maker mode; closing first destroys the
 * floating pieces, then reverses both. It also gives the persistence code this room's folder and
 * default file names, and adds the shared behaviour to the level items once the level is set up.
 */
#include "game/maker/level_maker_manager.h"

#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/maker/bin/level_maker_item_shared_behavior.h"
#include "game/maker/bin/level_maker_trash_bin.h"
#include "game/maker/items/level_maker_floor_line.h"
#include "game/maker/items/level_maker_item_with_area.h"
#include "game/maker/menu/level_maker_menu_animator.h"
#include "game/maker/textures/level_maker_texture_paint_tool.h"
#include "game/world/street/world_maker_data_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMakerManager, Component, _floorLine, _trashBin);

void LevelMakerManager::OnCreate() {
  Instance = this;
  LevelMakerMenuAnimator::OnMenuSetActiveAction.Add(this, &LevelMakerManager::OnMenuSetActive);
  PersistentDataManager::OverrideGetCurrentSceneDefaultFileAction.Add(
      this, [] { return LevelMakerManager::OverrideGetCurrentSceneDefaultFile(); });
  PersistentDataManager::OverrideGetFolderNameAction.Add(this,
                                                         [] { return LevelMakerManager::OverrideGetFolderName(); });
  LevelManager::OnPostInitAction.Add(this, &LevelMakerManager::OnLevelPostInit);
}

void LevelMakerManager::OnTeardown() {
  // A later manager may already have put itself here, and must not be cleared by the teardown of
  // an earlier one.
  if (Instance == this) Instance = nullptr;
  LevelMakerTexturePaintTool::Instances.clear();
}

std::string LevelMakerManager::OverrideGetCurrentSceneDefaultFile() {
  // Scene Room, a building type printed as Small and level 3 give "Room_SmallL3".
  return fmt::format("{}_{}L{}", Scenes::GetActive().GetName(),
                     ToString(*WorldMakerDataManager::CurrentMakerBuildingType),
                     *WorldMakerDataManager::CurrentMakerLevelID);
}

void LevelMakerManager::OnLevelPostInit() {
  for (const SceneObject* root : Scenes::GetActive().ViewRoots()) {
    for (const Ref<LevelItem>& levelItem : root->GetComponentsInChildren<LevelItem>(Include::Inactive)) {
      levelItem->GetObject().GetOrAddComponent<LevelMakerItemSharedBehavior>();
    }
  }
}

void LevelMakerManager::OnMenuSetActive(bool isGoingToMakerMode) {
  // Comes before the pieces are walked, so that those about to be destroyed do not get
  // OnExitMakerMode.
  if (!isGoingToMakerMode) ClearFloatingItems();
  // Items that show or hide others as they change are walked as they were.
  const std::vector<Ref<LevelItem>> levelItems = *LevelItem::LevelItemListIncludeInactive;
  for (const Ref<LevelItem>& levelItem : levelItems) {
    if (!levelItem) continue;
    // Must come before the visibility changes, as it compares the item's present state with the
    // coming one.
    PlayVanishParticleEffect(*levelItem, isGoingToMakerMode);
    SetLevelItemVisibilty(*levelItem, !isGoingToMakerMode);
  }
  _trashBin->StopTracking();
  const std::vector<Ref<LevelMakerItem>> makerItems = *LevelMakerItem::List;
  for (const Ref<LevelMakerItem>& makerItem : makerItems) {
    if (!makerItem) continue;
    if (isGoingToMakerMode) {
      makerItem->OnEnterMakerMode();
    } else {
      makerItem->OnExitMakerMode();
    }
  }
  // Set last: listeners called in the loop still read the old mode here, though the piece that
  // calls them already reports the new one.
  _isInMakerMode = isGoingToMakerMode;
}

void LevelMakerManager::ClearFloatingItems() {
  std::vector<Ref<LevelMakerItemWithArea>> floating;
  for (const Ref<LevelMakerItem>& makerItem : *LevelMakerItem::List) {
    const auto withArea = makerItem.As<LevelMakerItemWithArea>();
    if (withArea && withArea->IsFloatingInABadPosition) floating.push_back(withArea);
  }
  // A second loop, because removing from the list while walking it would break the walk. Each
  // piece is taken off at once, so OnMenuSetActive's copy lacks it even if its teardown comes
  // later.
  for (const Ref<LevelMakerItemWithArea>& piece : floating) {
    piece->DestroyWhileFloating();
    RemoveFirst(*LevelMakerItem::List, piece.As<LevelMakerItem>());
  }
}

void LevelMakerManager::PlayVanishParticleEffect(LevelItem& levelItem, bool isGoingToMakerMode) {
  // True only when the item is about to change: active on entering maker mode, or inactive on
  // leaving it.
  if (levelItem.GetObject().IsActiveSelf() == isGoingToMakerMode) WenzoUtils::PlayVanishEffect(levelItem);
}

void LevelMakerManager::SetLevelItemVisibilty(LevelItem& levelItem, bool isVisible) {
  levelItem.GetObject().SetActive(isVisible);
}

}  // namespace game
