#include "game/behaviours/doors/level_spine_drawer.h"

#include "engine/skeleton/skeleton.h"

namespace game {

REGISTER_COMPONENT(LevelSpineDrawer, LevelSpineDoor);

void LevelSpineDrawer::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !CanOpenDoorAction().value_or(true) || _isAnimationInProgress) return;
  Slide();
}

void LevelSpineDrawer::Slide() {
  // Looked up before anything changes, so that a drawer without it stays as it is and still answers taps.
  const std::string_view name = _isOpen ? "close" : "open";
  auto animation = _skeletonAnimation->FindAnimation(name);
  if (!animation) return Log::Error("{}: Animation is null for animationName[{}]", GetName(), name);

  _isAnimationInProgress = true;
  _isOpen = !_isOpen;
  OnBeginAnimation();
  _skeletonAnimation->SetAnimation(0, std::move(animation))->OnComplete.Add(this, &LevelSpineDrawer::FinishSlide);
  PlayStateSound();
  ReleaseItemsOnClosedDoor();
  SyncObjects();
  OnDoorChangeStateAction(_isOpen);
}

void LevelSpineDrawer::FinishSlide() {
  _isAnimationInProgress = false;
  OnEndAnimation();
}

}  // namespace game
