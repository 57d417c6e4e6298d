/*
 * Enables a drop area while a door is open and disables it when the door closes, without hiding
 * the items in it. Each change of the door is passed on through an event of the container's own,
 * with the items directly under the area. The save holds the area's enabled state, not the door's.
 */
#include "game/behaviours/containers/level_simple_transparent_container.h"

#include "game/behaviours/doors/level_door.h"
#include "game/core/persistence/records/container_records.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleTransparentContainer, Component, _door, _insideDropArea);

void LevelSimpleTransparentContainer::OnCreate() {
  _door->OnDoorChangeStateAction.Add(this, &LevelSimpleTransparentContainer::OnDoorStateChange);
}

void LevelSimpleTransparentContainer::OnStart() { _insideDropArea->SetEnabled(_door->IsOpen()); }

void LevelSimpleTransparentContainer::OnDoorStateChange(bool isOpen) {
  _insideDropArea->SetEnabled(isOpen);
  // Sent after the area has been switched, so that listeners find it in its new state.
  OnDoorChangeStateAction(_insideDropArea->GetObject().GetComponentsInImmediateChildren<LevelItem>(), isOpen);
}

PersistentData LevelSimpleTransparentContainer::GetPersistentData() {
  return PDUtils::AddData({}, LevelSimpleTransparentContainerPD{_insideDropArea->IsEnabled()});
}

void LevelSimpleTransparentContainer::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelSimpleTransparentContainerPD>(allData)) {
    _insideDropArea->SetEnabled(saved->isDropAreaEnabled);
  }
}

}  // namespace game
