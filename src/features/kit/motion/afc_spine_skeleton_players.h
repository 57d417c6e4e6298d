#pragma once

#include "framework/mivo.h"

namespace engine {
class Skeleton;
class SkeletonGraphic;
class SkeletonRenderer;
}  // namespace engine

namespace mivo {

/// Plays one animation of a skeleton, then goes back to its idle loop.
class AFCSpineSkeletonPlayerBase : public Component {
  ENGINE_TYPE(AFCSpineSkeletonPlayerBase);

 public:
  void PlayAnimation(std::string animationName);
  void PlayIdleLoopAnimation();

 protected:
  virtual Skeleton* GetSkeleton() const = 0;

 private:
  /// Logs a name that is empty or that the skeleton lacks.
  bool HasAnimation(const Skeleton* skeleton, const std::string& animationName) const;

  // Settings
  std::string _idleAniamtion;
};

/// For a skeleton in the scene.
class AFCSpineSkeletonAnimationPlayer : public AFCSpineSkeletonPlayerBase {
  ENGINE_TYPE(AFCSpineSkeletonAnimationPlayer);

 protected:
  Skeleton* GetSkeleton() const override;

 private:
  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
};

/// For a skeleton drawn as a UI graphic.
class AFCSpineSkeletonGraphicPlayer : public AFCSpineSkeletonPlayerBase {
  ENGINE_TYPE(AFCSpineSkeletonGraphicPlayer);

 protected:
  Skeleton* GetSkeleton() const override;

 private:
  // Settings
  Ref<SkeletonGraphic> _skeletonGraphic;
};

}  // namespace mivo
