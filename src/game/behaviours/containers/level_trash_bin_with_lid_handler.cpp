/*
 * Switches a bin between two areas of which one is active at a time: the kill area while the lid
 * is open, the drop area on the lid while it is closed. The areas switch as soon as the lid starts
 * to move. The lid's sorting order waits for the end of an opening, but changes at the start of a
 * closing. Level init applies both from the door's state.
 */
#include "game/behaviours/containers/level_trash_bin_with_lid_handler.h"

#include "engine/render/sorting_group.h"
#include "game/behaviours/doors/level_spine_door.h"
#include "game/core/sorting/sorting_element.h"
#include "game/level/areas/special/level_kill_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelTrashBinWithLidHandler, Component, _door, _killArea, _doorDropArea, _openedLidSortingOrder,
                   _closedLidSortingOrder);

void LevelTrashBinWithLidHandler::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelTrashBinWithLidHandler::OnLevelPostInit);
  _door->OnBeginAnimationAction.Add(this, &LevelTrashBinWithLidHandler::OnLidBeginAnimation);
  _door->OnEndAnimationAction.Add(this, &LevelTrashBinWithLidHandler::SyncLidOrder);
}

void LevelTrashBinWithLidHandler::OnLevelPostInit() {
  SyncAreas(_door->IsOpen());
  SyncLidOrder(_door->IsOpen());
}

void LevelTrashBinWithLidHandler::OnLidBeginAnimation(bool isOpen) {
  // Has to come first, so that the kill area is active by the time the lid's items are handed to
  // it.
  SyncAreas(isOpen);
  if (isOpen) {
    TipLidItemsIn();
  } else {
    SyncLidOrder(false);
  }
}

/// A kill area refuses what is merely released over it, so it is handed each item.
void LevelTrashBinWithLidHandler::TipLidItemsIn() {
  LevelKillArea& mouth = *_killArea->GetComponent<LevelKillArea>();
  for (const Ref<LevelItem>& item : _doorDropArea->GetImmediateChildrenItems()) {
    // An item in motion is left to whatever moves it, and one that the kill area refuses stays for
    // ReleaseItems below.
    if (item->IsMoving() || !mouth.CanConsumeItem(*item)) continue;
    item->DetachFromParentIfExists();
    item->SetMoving(true);
    mouth.KillItem(*item);
  }
  _doorDropArea->ReleaseItems();
}

void LevelTrashBinWithLidHandler::SyncAreas(bool isOpen) {
  _killArea->SetActive(isOpen);
  _doorDropArea->GetObject().SetActive(!isOpen);
}

void LevelTrashBinWithLidHandler::SyncLidOrder(bool isOpen) {
  _door->GetComponent<SortingGroup>()->SetSortingOrder(isOpen ? _openedLidSortingOrder : _closedLidSortingOrder);
  // Inactive elements are marked as well, so that they do not keep the old order when they are
  // shown again.
  for (const auto& element : _door->GetComponentsInChildren<SortingElement>(Include::Inactive)) element->SetDirty();
}

}  // namespace game
