#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

class Bone;
class SkeletonRenderer;

/// Keeps its object on a bone, every frame after the skeletons are posed. The depth is left alone, and a flipped
/// skeleton does not flip it.
class BoneFollower : public Component {
  ENGINE_TYPE(BoneFollower);

 public:
  /// Also moves there at once.
  void Follow(SkeletonRenderer& skeleton, std::string boneName, bool followRotation = true, bool followScale = false);
  /// Moves to the bone now. A bone that the rig lacks is logged once.
  void Snap();
  /// Shows what it carries as its mirror image across the bone's upright axis, as the other side would hold it.
  void SetMirrored(bool isMirrored);
  bool IsMirrored() const { return _isMirrored; }

  Ref<SkeletonRenderer> GetSkeleton() const { return _skeleton; }
  const std::string& GetBoneName() const { return _boneName; }

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void TurnWith(const Bone& bone);

  // Settings
  Ref<SkeletonRenderer> _skeleton;
  std::string _boneName;
  bool _followRotation = true;
  /// Takes the bone's own scale, not that of the bones above it: what a hand holds does not swell with each breath.
  bool _followScale = false;
  bool _isMirrored = false;
};

}  // namespace engine
