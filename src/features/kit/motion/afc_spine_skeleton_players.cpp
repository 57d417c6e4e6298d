/*
 * Plays a named animation once on track 0 and queues the looping idle behind it. The base class
 * does the checks and the playing, while the two derived classes only supply the skeleton through
 * `GetSkeleton`. A missing skeleton or animation is logged and leaves the track as it was.
 */
#include "features/kit/motion/afc_spine_skeleton_players.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCSpineSkeletonPlayerBase, Component, _idleAniamtion, PlayAnimation, PlayIdleLoopAnimation);
REGISTER_COMPONENT(AFCSpineSkeletonAnimationPlayer, AFCSpineSkeletonPlayerBase, _skeletonAnimation);
REGISTER_COMPONENT(AFCSpineSkeletonGraphicPlayer, AFCSpineSkeletonPlayerBase, _skeletonGraphic);

// The null test has to stay first, since the last test calls into the skeleton.
bool AFCSpineSkeletonPlayerBase::HasAnimation(const Skeleton* skeleton, const std::string& animationName) const {
  if (!skeleton) {
    Utils::SystemLogError("skeleton is null!");
    return false;
  }
  if (animationName.empty()) {
    Utils::SystemLogError("animationName is null or empty!");
    return false;
  }
  if (!skeleton->FindAnimation(animationName)) {
    Utils::SystemLogError(fmt::format("animation is null! animationName[{}]", animationName));
    return false;
  }
  return true;
}

void AFCSpineSkeletonPlayerBase::PlayAnimation(std::string animationName) {
  Skeleton* skeleton = GetSkeleton();
  if (!HasAnimation(skeleton, animationName)) return;
  skeleton->SetAnimation(0, animationName, false);
  // The one-shot is already set by now, so an idle name that fails its check costs only the return
  // to idle.
  PlayIdleLoopAnimation();
}

void AFCSpineSkeletonPlayerBase::PlayIdleLoopAnimation() {
  Skeleton* skeleton = GetSkeleton();
  if (!HasAnimation(skeleton, _idleAniamtion)) return;
  // Queued on the same track rather than set, because setting it would replace the animation that
  // `PlayAnimation` has just started.
  skeleton->QueueAnimation(0, _idleAniamtion, true);
}

Skeleton* AFCSpineSkeletonAnimationPlayer::GetSkeleton() const { return _skeletonAnimation.Get(); }

Skeleton* AFCSpineSkeletonGraphicPlayer::GetSkeleton() const { return _skeletonGraphic.Get(); }

}  // namespace mivo
