/*
 * Moves a door by playing a skeletal animation on track 0. `PlayAnimation` flips `_isOpen` as the
 * swing starts, and the swing's completion leads to `FinishSwing`, which puts the rig in its idle
 * animation and raises the closing events. In between, `_isAnimationInProgress` makes further
 * toggles return without effect.
 */
#include "game/behaviours/doors/level_spine_door.h"

#include "engine/core/strings.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelSpineDoor, LevelDoor, _skeletonAnimation);

void LevelSpineDoor::PlayAnimation() {
  if (_isAnimationInProgress) return;
  // Looked up before any state changes: without the animation no completion would come, and the
  // door would stay in progress for good.
  const auto swing = FindSwing(!_isOpen);
  if (!swing) return;

  _isAnimationInProgress = true;
  _isOpen = !_isOpen;
  OnBeginAnimation();
  Play(swing)->OnComplete.Add(this, &LevelSpineDoor::FinishSwing);
  // The sound needs both names filled in; if one is blank, the door is silent in both directions.
  if (!Trim(_onSound).empty() && !Trim(_offSound).empty()) PlayStateSound();
  ReleaseItemsOnClosedDoor();
  SyncObjects();
  if (_isOpen) OnDoorChangeStateAction(true);
}

void LevelSpineDoor::FinishSwing() {
  // Read first, because `ComeToRest` allows toggling again and a listener of the end event may
  // flip `_isOpen`.
  const bool wasClosing = !_isOpen;
  ComeToRest();
  OnEndAnimation();
  if (wasClosing) OnDoorChangeStateAction(false);
}

void LevelSpineDoor::ForceState(bool isOpen) {
  _isOpen = isOpen;
  SyncObjects();
  ComeToRest();
}

void LevelSpineDoor::ForceAnimation(bool isOpen) {
  const auto swing = FindSwing(isOpen);
  if (!swing) return;
  _isAnimationInProgress = true;
  _isOpen = isOpen;
  // Completes into `ComeToRest` and not `FinishSwing`, which would raise the end events.
  Play(swing)->OnComplete.Add(this, &LevelSpineDoor::ComeToRest);
  SyncObjects();
}

void LevelSpineDoor::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  // Checked before the base applies the record, as `ComeToRest` uses the skeleton.
  if (!_skeletonAnimation) return WenzoUtils::LogErrorWithInfo("_skeletonAnimation is null!", this);
  LevelDoor::SetPersistentData(allData, sceneObjects);
  ComeToRest();
}

void LevelSpineDoor::ComeToRest() {
  // Cleared before the lookup, so that a rig without the idle animation still answers the next
  // tap.
  _isAnimationInProgress = false;
  if (const auto idle = FindAnimation(_isOpen ? "open_idle" : "close_idle")) Play(idle);
}

Shared<const Animation> LevelSpineDoor::FindAnimation(std::string_view name) const {
  auto animation = _skeletonAnimation->FindAnimation(name);
  if (!animation) Log::Error("{}: Animation is null for animationName[{}]", GetName(), name);
  return animation;
}

Shared<TrackEntry> LevelSpineDoor::Play(Shared<const Animation> animation) {
  auto entry = _skeletonAnimation->SetAnimation(0, std::move(animation));
  // No blending from the previous animation, so the swing and the idle each show their own pose
  // from the first frame.
  entry->SetMixDuration(0);
  return entry;
}

}  // namespace game
