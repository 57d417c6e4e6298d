/*
 * Moves objects onto bones once per frame. Active followers list themselves in followers, which
 * MoveFollowers walks in the Skeletons phase; Follow also calls Snap directly. Snap finds the bone
 * by name each time, carries its position through the skeleton's object into the world, and sets
 * rotation and scale only where asked.
 */
#include "engine/skeleton/bone_follower.h"

#include "engine/scene/app.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {
namespace {

constexpr int kAfterSkeletons = 2;

PerRun<std::vector<Ref<BoneFollower>>> followers;

void MoveFollowers() {
  for (const Ref<BoneFollower>& follower : followers) follower->Snap();
}

const PhaseStep kStep(Phase::Skeletons, &MoveFollowers, kAfterSkeletons);

}  // namespace

REGISTER_COMPONENT(BoneFollower, Component, _skeleton, _boneName, _followRotation, _followScale);

void BoneFollower::Follow(SkeletonRenderer& skeleton, std::string boneName, bool followRotation, bool followScale) {
  _skeleton = skeleton;
  _boneName = std::move(boneName);
  _followRotation = followRotation;
  _followScale = followScale;
  Snap();
}

void BoneFollower::Snap() {
  if (!_skeleton) return;
  const Shared<const Bone> bone = _skeleton->FindBone(_boneName);
  if (!bone) return Log::ErrorOnce(fmt::format("{}: no bone \"{}\" to follow", Describe(), _boneName));
  GetObject().SetPosition(_skeleton->GetObject().TransformPoint(bone->GetPosition()));
  if (_followRotation) TurnWith(*bone);
  if (!_followScale) return;
  // SetLocalScale overwrites the sign that SetMirrored gave, so it is put back here.
  const float side = _isMirrored ? -1 : 1;
  GetObject().SetLocalScale({bone->GetPose().scaleX * side, bone->GetPose().scaleY});
}

void BoneFollower::SetMirrored(bool isMirrored) {
  // The x scale below is negated, not set, so a repeated call with the same value must change
  // nothing.
  if (std::exchange(_isMirrored, isMirrored) == isMirrored) return;
  const Vector2 scale = GetObject().GetLocalScale();
  GetObject().SetLocalScale({-scale.x, scale.y});
}

void BoneFollower::OnActivate() { followers.emplace_back(this); }

void BoneFollower::OnDeactivate() { std::erase(*followers, Ref(this)); }

// Matching the bone's y axis, rather than adding up angles, stays right whichever of the two is flipped.
void BoneFollower::TurnWith(const Bone& bone) {
  Vector2 up = _skeleton->GetObject().TransformVector(bone.GetMatrix().y);
  if (const Ref<SceneObject> parent = GetObject().GetParent()) up = parent->InverseTransformVector(up);
  // An up of (0, 1) gives 0 degrees and (-1, 0) gives 90; a zero vector has no direction, so the
  // old rotation stays.
  if (up != Vector2()) GetObject().SetLocalRotation(std::atan2(-up.x, up.y) * kRadiansToDegrees);
}

}  // namespace engine
