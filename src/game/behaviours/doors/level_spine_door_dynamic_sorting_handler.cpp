/*
 * Switches a sorting group between two orders as a door swings. The door's begin and end events
 * both go through `OnSwingReached`, which passes on only the moment chosen for that direction.
 * `SyncOrder` then sets the order and marks the sorting elements below the group dirty.
 */
#include "game/behaviours/doors/level_spine_door_dynamic_sorting_handler.h"

#include "engine/render/sorting_group.h"
#include "game/behaviours/doors/level_spine_door.h"
#include "game/core/sorting/sorting_element.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelSpineDoorDynamicSortingHandler, Component, _openedSortingOrder, _closedSortingOrder,
                   _openChangeType, _closeChangeType, _door, _sortingGroup);

void LevelSpineDoorDynamicSortingHandler::OnCreate() {
  // Read only after the level's init, as the door may not have its starting state yet when this
  // `OnCreate` runs.
  LevelManager::OnPostInitAction.Add(this, [this] { SyncOrder(_door->IsOpen()); });
  _door->OnBeginAnimationAction.Add(this, [this](bool isOpen) { OnSwingReached(ChangeType::BeginAnimation, isOpen); });
  _door->OnEndAnimationAction.Add(this, [this](bool isOpen) { OnSwingReached(ChangeType::EndAnimation, isOpen); });
}

void LevelSpineDoorDynamicSortingHandler::OnSwingReached(ChangeType moment, bool isOpen) {
  // With BeginAnimation for opening and EndAnimation for closing, the door has its open order
  // throughout both swings. None matches neither moment, so that direction leaves the order alone.
  if (moment == (isOpen ? _openChangeType : _closeChangeType)) SyncOrder(isOpen);
}

void LevelSpineDoorDynamicSortingHandler::SyncOrder(bool isOpen) {
  _sortingGroup->SetSortingOrder(isOpen ? _openedSortingOrder : _closedSortingOrder);
  for (const auto& element : _sortingGroup->GetComponentsInChildren<SortingElement>(Include::Inactive))
    element->SetDirty();
}

}  // namespace game
