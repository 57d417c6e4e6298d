/*
 * Shows or hides a content object to follow a door. The plain container switches it when the door
 * changes state. The scaled one ignores that event and follows the door's animation instead: its
 * children shrink when closing begins and grow when opening has ended. Level init takes the
 * starting state from the door, and the save holds whether the content is active.
 */
#include "game/behaviours/containers/level_simple_container.h"

#include "engine/tween/tween.h"
#include "framework/utils/timers.h"
#include "game/behaviours/doors/level_spine_door.h"
#include "game/core/persistence/records/container_records.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {

// Snaps items that are still on their way to an area under the content into that area. It has to
// run before the shelves are disabled and shrink, so that no item is left heading for one.
void FinishLandingsUnder(const SceneObject& content) {
  // A copy, as an area may answer a landing by spawning or destroying.
  for (const Ref<LevelItem>& item : std::vector(*LevelItem::LevelItemListIncludeInactive)) {
    const Ref<LevelDropArea> area = item ? item->GetCurrentCandidateDropArea() : nullptr;
    if (area && area->GetObject().IsChildOf(content)) item->SnapToDropArea(*area);
  }
}

}  // namespace

REGISTER_COMPONENT(LevelSimpleContainer, Component, _door, _content);
REGISTER_COMPONENT(LevelSimpleContainerWithScaleAnimation, LevelSimpleContainer);

void LevelSimpleContainer::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelSimpleContainer::OnLevelPostInit);
  _door->OnDoorChangeStateAction.Add(this, &LevelSimpleContainer::OnDoorStateChange);
}

void LevelSimpleContainer::OnLevelPostInit() { ShowContent(_door->IsOpen()); }

void LevelSimpleContainer::ShowContent(bool isShown) {
  if (_content) _content->SetActive(isShown);
}

PersistentData LevelSimpleContainer::GetPersistentData() {
  // Without content this saves true, which is harmless on load because ShowContent skips a missing
  // content.
  return PDUtils::AddData({}, LevelSimpleContainerPD{!_content || _content->IsActiveSelf()});
}

void LevelSimpleContainer::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelSimpleContainerPD>(allData)) ShowContent(saved->isContentActive);
}

void LevelSimpleContainerWithScaleAnimation::OnCreate() {
  LevelSimpleContainer::OnCreate();
  const auto door = _door.As<LevelSpineDoor>();
  // Growing and shrinking need both a spine door and content. With either missing, no animation
  // handler is bound.
  if (!door || !_content) return;
  door->OnBeginAnimationAction.Add(this, &LevelSimpleContainerWithScaleAnimation::OnDoorBeginAnimation);
  door->OnEndAnimationAction.Add(this, &LevelSimpleContainerWithScaleAnimation::OnDoorEndAnimation);
}

void LevelSimpleContainerWithScaleAnimation::OnLevelPostInit() {
  LevelSimpleContainer::OnLevelPostInit();
  if (_door->IsOpen() || !_content) return;
  // Opening tweens from whatever scale a child has, so a closed cupboard starts its children at 0
  // to make the first opening grow them from nothing.
  for (const Ref<SceneObject>& child : _content->GetChildren()) child->SetLocalScale(0);
}

void LevelSimpleContainerWithScaleAnimation::OnDoorBeginAnimation(bool isOpen) {
  if (isOpen) return;
  FinishLandingsUnder(*_content);
  ScaleContentTo(0);
  // Waits the 0.15 seconds that the shrinking takes, since hiding the content at once would cut it
  // from view.
  Utils::SetTimer(*this, ANIMATION_TIME, [this] { ShowContent(false); });
}

void LevelSimpleContainerWithScaleAnimation::OnDoorEndAnimation(bool isOpen) {
  if (!isOpen) return;
  ShowContent(true);
  ScaleContentTo(1);
}

/// A shelf takes nothing unless it has its full size, or the item would grow with it afterwards.
void LevelSimpleContainerWithScaleAnimation::ScaleContentTo(float scale) {
  for (const Ref<SceneObject>& child : _content->GetChildren()) {
    // Drops the completion of an earlier growth too, which would otherwise enable a shelf in the
    // middle of its shrinking.
    Tween::CancelAll(child);
    Tween scaling = Tween::Scale(child, scale, ANIMATION_TIME);
    const auto shelf = child->GetComponent<LevelDropArea>();
    if (!shelf) continue;
    // Off in both directions: growth turns it on again at full size, while shrinking leaves it off
    // until the next growth.
    shelf->SetEnabled(false);
    if (scale == 1) scaling.OnComplete(shelf, [shelf] { shelf->SetEnabled(true); });
  }
}

}  // namespace game
