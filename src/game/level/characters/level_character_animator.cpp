#include "game/level/characters/level_character_animator.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "framework/utils/logging.h"
#include "game/animations/ca_target.h"
#include "game/avatars/avatar_spine_animations_manager.h"
#include "game/core/utils/wenzo_spine_utils.h"
#include "game/level/characters/level_character.h"
#include "game/level/water/level_water_area.h"

namespace game {

namespace {

/// In world units. From any higher it lands on its bottom.
constexpr float kHighFall = 4;
constexpr float kOverlayFadeSeconds = 0.1f;
/// As long as the body takes to change, so that an arm at the mouth goes with the rest of it.
constexpr float kOverlayCutSeconds = 0.2f;
constexpr std::string_view kTopBoneRoots[] = {"Spine1", "Hold_Connector_L", "Hold_Connector_R"};

}  // namespace

Shared<TrackEntry> LevelCharacterAnimator::SetAnimation(std::string_view name, bool loop, bool ensureRequiredTextures,
                                                        int trackIndex, bool useTopBonesOnly) {
  return SetAddAnimationInternal(name, loop, ensureRequiredTextures, trackIndex, false, useTopBonesOnly);
}

Shared<TrackEntry> LevelCharacterAnimator::AddAnimation(std::string_view name, bool loop, bool ensureRequiredTextures,
                                                        int trackIndex, bool useTopBonesOnly) {
  return SetAddAnimationInternal(name, loop, ensureRequiredTextures, trackIndex, true, useTopBonesOnly);
}

Shared<TrackEntry> LevelCharacterAnimator::SetAddAnimationInternal(std::string_view name, bool loop,
                                                                   bool ensureRequiredTextures, int trackIndex,
                                                                   bool add, bool useTopBonesOnly) {
  SkeletonRenderer& skeleton = _character.GetMySkeletonAnimation();
  Shared<const Animation> animation = name.empty() ? nullptr : skeleton.FindAnimation(name);
  if (!animation) {
    Utils::SystemLogError(name.empty() ? "animationName is null or empty!"
                                       : fmt::format("No animation found for animationName[{}]", name),
                          _character);
    return TrackEntry::Detached();
  }

  // What plays over the body ends with it, but fades.
  if (trackIndex == kBodyTrack) SetEmtyAnimation(kOverlayTrack, kOverlayCutSeconds);
  if (useTopBonesOnly) animation = animation->RestrictedTo(GetTopBonesIndexes());
  _character.PDAnimationName.clear();
  if (ensureRequiredTextures) {
    return add ? AvatarSpineAnimationsManager::AddAnimation(skeleton, trackIndex, animation, loop)
               : AvatarSpineAnimationsManager::SetAnimation(skeleton, trackIndex, animation, loop);
  }
  return add ? skeleton.QueueAnimation(trackIndex, animation, loop)
             : skeleton.SetAnimation(trackIndex, animation, loop);
}

const std::set<int>& LevelCharacterAnimator::GetTopBonesIndexes() {
  if (!_topBonesIndexes.empty()) return _topBonesIndexes;
  for (const std::string_view root : kTopBoneRoots) {
    if (!_character.FindBone(root)) continue;
    _topBonesIndexes.merge(
        WenzoSpineUtils::GetIndexesOfHierarchyChildrenBones(_character.GetMySkeletonAnimation(), root));
  }
  return _topBonesIndexes;
}

void LevelCharacterAnimator::SetEmtyAnimation(int trackIndex, float mixDuration) {
  _character.GetMySkeletonAnimation().SetEmptyAnimation(trackIndex, mixDuration);
}

Shared<TrackEntry> LevelCharacterAnimator::PlayStandIdleAnimation() {
  return SetAnimation(IDLE_STAND_ANIMATINO_NAME, true);
}

void LevelCharacterAnimator::PlayIdleAnimationOnCharacterInit() {
  PlayStandIdleAnimation()->SetTrackTime(Random::Range(0.0f, 1.0f));
}

void LevelCharacterAnimator::PlayProperIdleAnimation() {
  const LevelCharacterInteractionHandler& interaction = _character.GetInteractionHandler();
  if (_character.LockedCAHandler) {
    SetAnimation(_character.LockedCAHandler->GetLockedAnimationName(), false);
  } else if (interaction.IsSitting()) {
    SetAnimation(kSittingIdle, true);
  } else if (interaction.IsSleeping()) {
    SetAnimation(kSleepingIdle, true);
  } else {
    PlayStandIdleAnimation();
  }
}

Shared<TrackEntry> LevelCharacterAnimator::PlayAnimationAndReturnToStandIdle(std::string_view name,
                                                                             bool ensureRequiredTextures,
                                                                             int trackIndex) {
  Shared<TrackEntry> entry = SetAnimation(name, false, ensureRequiredTextures);
  AddAnimation(IDLE_STAND_ANIMATINO_NAME, true, false, trackIndex);
  return entry;
}

Shared<TrackEntry> LevelCharacterAnimator::PlayAnimationAndReturnToProperIdle(std::string_view name,
                                                                              bool ensureRequiredTextures,
                                                                              int trackIndex) {
  Shared<TrackEntry> entry = SetAnimation(name, false, ensureRequiredTextures, trackIndex);
  entry->OnComplete.Add(_character, [this] { PlayProperIdleAnimation(); });
  return entry;
}

Shared<TrackEntry> LevelCharacterAnimator::PlayAnimationAndReturnToPrevious(std::string_view name,
                                                                            bool ensureRequiredTextures,
                                                                            int trackIndex) {
  const Shared<TrackEntry> previous = _character.GetMySkeletonAnimation().GetCurrent(kBodyTrack);
  Shared<TrackEntry> entry = SetAnimation(name, false, ensureRequiredTextures, trackIndex);
  if (!previous || previous->GetName().empty()) return entry;
  entry->OnComplete.Add(_character, [this, trackIndex, before = previous->GetName(), loop = previous->IsLooping()] {
    if (trackIndex != kBodyTrack) SetEmtyAnimation(trackIndex, kOverlayFadeSeconds);
    SetAnimation(before, loop);
  });
  return entry;
}

void LevelCharacterAnimator::OnBeginMovement() {
  if (_character.GetInteractionHandler().HasStandingBehaviorItem() || _character.LockedCAHandler) return;
  const bool wasStanding = _character.GetMySkeletonAnimation().IsPlaying(kBodyTrack, IDLE_STAND_ANIMATINO_NAME);
  const Shared<TrackEntry> lift = SetAnimation("Lift_Idle", true);
  // Other poses lie away from the origin, which has just jumped to the finger.
  if (!wasStanding) lift->SetMixDuration(0);
}

void LevelCharacterAnimator::OnEndMovement() {
  if (ShouldPlayFallHighAnimation()) SetAnimation("Lift_HighDrop", false);
}

void LevelCharacterAnimator::OnEndLand() {
  if (_character.GetInteractionHandler().HasStandingBehaviorItem()) return;
  const Ref<LevelDropArea> area = _character.GetCurrentDropArea();
  if (area && area->OverrideCharacterEndDropAnimation(_character)) return;

  if (ShouldPlayFallHighAnimation()) {
    PlayAnimationAndReturnToStandIdle("Lift_End_Sit")->SetMixDuration(0);
  } else if (!_character.LockedCAHandler) {
    PlayAnimationAndReturnToStandIdle("Lift_End_Stand");
  }
}

bool LevelCharacterAnimator::IsLastFallHigh() const { return _character.GetLastFallDistance() > kHighFall; }

bool LevelCharacterAnimator::ShouldPlayFallHighAnimation() const {
  if (_character.GetInteractionHandler().GetCurrentBehaviorItem() || _character.LockedCAHandler) return false;
  return IsLastFallHigh() && !_character.GetComponentInParent<LevelWaterArea>();
}

}  // namespace game
