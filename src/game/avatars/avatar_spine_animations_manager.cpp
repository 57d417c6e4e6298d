/*
 * Starts or queues an animation and sees that the pictures it shows have materials to be drawn
 * with. Both routes meet in OnAnimationStartActions, which walks the animation's timelines, adds
 * an override for an attachment material that has none, and ties the release of those materials to
 * the track entry's interrupt and end. The overloads that take a name look it up and pass the
 * result to the overloads that take an animation.
 */
#include "game/avatars/avatar_spine_animations_manager.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/timeline.h"
#include "framework/utils/logging.h"
#include "game/avatars/avatar_spine_utils.h"

namespace game::AvatarSpineAnimationsManager {
namespace {

Shared<const Animation> FindOrLog(SkeletonRenderer& skeleton, std::string_view name) {
  Shared<const Animation> animation = skeleton.FindAnimation(name);
  if (!animation) Utils::SystemLogError(fmt::format("animation is null for animationName[{}]", name), &skeleton);
  return animation;
}

std::vector<Shared<Material>> CreateCustomMaterialsIfNeeded(const Animation& animation, Skeleton& skeleton) {
  std::vector<Shared<Material>> created;
  for (const Shared<const Timeline>& timeline : animation.GetTimelines()) {
    for (const std::string& name : timeline->GetAttachmentNames()) {
      const Shared<const Attachment> attachment = skeleton.FindAttachment(timeline->GetTarget(), name);
      // A material that already has an override is passed over, so the list holds just what this
      // animation added, and its release does not take away materials that were there before.
      if (!attachment || skeleton.GetMaterialOverrides().Contains(attachment->GetMaterial())) continue;
      created.push_back(
          AvatarSpineUtils::AddCustomMaterial(skeleton, attachment->GetMaterial(), Shader::SkeletonSingleColor));
    }
  }
  return created;
}

void OnAnimationStartActions(SkeletonRenderer& skeleton, TrackEntry& entry) {
  const std::vector<Shared<Material>> created = CreateCustomMaterialsIfNeeded(*entry.GetAnimation(), skeleton);
  if (!created.empty()) {
    // Whichever comes second finds nothing left to release.
    const auto release = [&skeleton, created] { AvatarSpineUtils::SetMaterialsUnused(skeleton, false, created); };
    entry.OnInterrupt.Add(&skeleton, release);
    entry.OnEnd.Add(&skeleton, release);
  }
  skeleton.Refresh();
}

}  // namespace

Shared<TrackEntry> SetAnimation(SkeletonRenderer& skeleton, int track, std::string_view animationName, bool loop) {
  Shared<const Animation> animation = FindOrLog(skeleton, animationName);
  return animation ? SetAnimation(skeleton, track, std::move(animation), loop) : TrackEntry::Detached();
}

Shared<TrackEntry> SetAnimation(SkeletonRenderer& skeleton, int track, Shared<const Animation> animation, bool loop) {
  Shared<TrackEntry> entry = skeleton.SetAnimation(track, std::move(animation), loop);
  OnAnimationStartActions(skeleton, *entry);
  return entry;
}

Shared<TrackEntry> AddAnimation(SkeletonRenderer& skeleton, int track, std::string_view animationName, bool loop,
                                float delay) {
  Shared<const Animation> animation = FindOrLog(skeleton, animationName);
  return animation ? AddAnimation(skeleton, track, std::move(animation), loop, delay) : TrackEntry::Detached();
}

Shared<TrackEntry> AddAnimation(SkeletonRenderer& skeleton, int track, Shared<const Animation> animation, bool loop,
                                float delay) {
  Shared<TrackEntry> entry = skeleton.QueueAnimation(track, std::move(animation), loop, delay);
  // The materials are made when the queued animation starts, not while another still plays. The
  // entry is captured by reference, since a Shared copy held in its own event would keep it alive
  // for good.
  entry->OnStart.Add(&skeleton, [&skeleton, &started = *entry] { OnAnimationStartActions(skeleton, started); });
  return entry;
}

}  // namespace game::AvatarSpineAnimationsManager
