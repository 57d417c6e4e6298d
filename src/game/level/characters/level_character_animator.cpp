/*
 * Turns an animation's name into what the skeleton plays, and picks a one-armed form when both
 * hands hold things that the animation would draw over each other. Set and queued animations go
 * through SetAddAnimationInternal, which finds the animation, chooses its form, plays it and turns
 * the held thing to match. OnHandsChanged makes the same choice again for the animation already
 * playing. The forms and the hand checks are kept in static maps shared by all characters, while
 * the set of top bones is kept for each animator. The remaining methods choose names for idling,
 * being lifted and landing.
 */
#include "game/level/characters/level_character_animator.h"

#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/figure.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/timeline.h"
#include "framework/utils/logging.h"
#include "game/animations/ca_target.h"
#include "game/animations/level_ca_item_handler_base.h"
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
// Where the upper body starts in the bone tree. An animation played with useTopBonesOnly is
// restricted to the bones gathered from these roots.
constexpr std::string_view kTopBoneRoots[] = {"Spine1", "Hold_Connector_L", "Hold_Connector_R"};
constexpr float kHandsSampleSeconds = 1.0f / 30;
/// The left arm holding its thing out of the way, which a one-armed form gives the arm that does not act.
constexpr std::string_view kHoldingApart = "Holding_Apart";

std::string_view SideOf(CharacterHandType hand) { return hand == CharacterHandType::RightHand ? "R" : "L"; }

/// An arm's bones from the shoulder down, and the slots on them.
struct Arm {
  // Both stay empty when the rig has no such shoulder, and then Has is false for every timeline.
  std::set<int> bones, slots;

  Arm(const Rig& rig, CharacterHandType hand) {
    const std::optional<int> shoulder = rig.FindBone(fmt::format("Arm_{}", SideOf(hand)));
    if (!shoulder) return;
    bones.insert(*shoulder);
    for (const int bone : rig.GetBonesBelow(*shoulder)) bones.insert(bone);
    for (int slot = 0; slot < Count(rig.GetSlots()); ++slot) {
      if (bones.contains(rig.GetSlots()[slot].bone)) slots.insert(slot);
    }
  }
  bool Has(const Timeline& timeline) const {
    // A target is an index into the bones or into the slots, depending on the timeline. Bone 5 and
    // slot 5 are different things, so the two sets must not be merged.
    return (timeline.IsOfBone() ? bones : slots).contains(timeline.GetTarget());
  }
};

// None would give the right hand here and "L" in SideOf, so GetOneArmedForm turns None away before
// either is asked.
CharacterHandType Opposite(CharacterHandType hand) {
  return hand == CharacterHandType::RightHand ? CharacterHandType::LeftHand : CharacterHandType::RightHand;
}

// Builds the form from three parts: the drawing arm's timelines given to the holding arm, the
// timelines of neither arm as they are, and the other arm's from kHoldingApart. With holding right
// and drawnBy left, the left arm's timelines are mirrored onto the right, the right arm's own are
// dropped, and the left arm takes the apart pose. With both left, the left arm's stay as they are
// and the right arm takes the apart pose mirrored. Gives null if the rig lacks that pose.
Shared<const Animation> MakeOneArmedForm(const Rig& rig, const Animation& both, CharacterHandType holding,
                                         CharacterHandType drawnBy) {
  const Shared<const Animation> apart = rig.FindAnimation(kHoldingApart);
  if (!apart) return nullptr;
  const CharacterHandType other = Opposite(holding);
  const Arm holdingArm(rig, holding), otherArm(rig, other), drawingArm(rig, drawnBy);
  const bool isMirrored = holding != drawnBy;
  std::vector<Shared<const Timeline>> timelines;
  for (const Shared<const Timeline>& timeline : both.GetTimelines()) {
    if (drawingArm.Has(*timeline)) {
      timelines.push_back(isMirrored ? rig.MakeMirroredTimeline(*timeline) : timeline);
    } else if (!holdingArm.Has(*timeline) && !otherArm.Has(*timeline)) {
      // A timeline of an arm that is not the drawing one gets past both tests and is left out, as
      // another takes its place.
      timelines.push_back(timeline);
    }
  }
  const Arm apartArm(rig, CharacterHandType::LeftHand);
  for (const Shared<const Timeline>& timeline : apart->GetTimelines()) {
    // Only the left arm of the apart pose is used, so whatever else that animation moves does not
    // disturb the body.
    if (!apartArm.Has(*timeline)) continue;
    timelines.push_back(other == CharacterHandType::LeftHand ? timeline : rig.MakeMirroredTimeline(*timeline));
  }
  // The form keeps the name of the full animation. OnHandsChanged relies on this to find the full
  // one again from the entry that plays.
  return MakeShared<const Animation>(both.GetName(), both.GetDuration(), std::move(timelines), both.GetEvents());
}

}  // namespace

// Poses a figure through the animation, 1/30 of a second at a time, and measures the gap between
// the two hold points. A gap of 0.4 at any sample gives true, while exactly 0.5 does not count. A
// meeting that falls wholly between two samples is not seen.
bool LevelCharacterAnimator::BringsHandsTogether(const Shared<const Rig>& rig, const Animation& animation) {
  // Every character wears the one rig, and an animation never changes.
  // By the rig's name, as a rig that nothing holds is let go of at a scene change and read again.
  static PerRun<std::map<std::pair<std::string, std::string>, bool>> known;
  // The false goes in before anything is measured, so each later return of false is already
  // remembered, even the one for a rig without hold points.
  const auto [entry, isNew] = known.try_emplace({rig->GetName(), animation.GetName()}, false);
  if (!isNew) return entry->second;
  const std::optional<int> left = rig->FindBone("Hold_Point_L");
  const std::optional<int> right = rig->FindBone("Hold_Point_R");
  if (!left || !right) return false;
  Figure figure(rig);
  for (float time = 0; time <= animation.GetDuration(); time += kHandsSampleSeconds) {
    // Each sample starts from the rest pose, so a bone that the animation does not move stays at
    // rest and the result does not depend on the samples before.
    Pose pose = figure.MakeRestPose();
    animation.Apply(time, pose);
    figure.SetPose(pose);
    const std::vector<Bone>& bones = figure.GetBones();
    if (Distance(bones[*left].GetPosition(), bones[*right].GetPosition()) < kHeldThingsApart) {
      return entry->second = true;
    }
  }
  return false;
}

// Returns the very same pointer when no other form is needed or can be made. ChooseForm compares
// pointers to learn whether it got a one-armed form.
Shared<const Animation> LevelCharacterAnimator::GetOneArmedForm(const Shared<const Rig>& rig,
                                                                const Shared<const Animation>& animation,
                                                                CharacterHandType holding, CharacterHandType drawnBy) {
  if (holding == CharacterHandType::None || drawnBy == CharacterHandType::None) return animation;
  if (!BringsHandsTogether(rig, *animation)) return animation;
  static PerRun<
      std::map<std::tuple<std::string, std::string, CharacterHandType, CharacterHandType>, Shared<const Animation>>>
      forms;
  // The key holds both hands, as each pair of them makes a different form of one animation.
  Shared<const Animation>& form = forms[{rig->GetName(), animation->GetName(), holding, drawnBy}];
  if (!form) form = MakeOneArmedForm(*rig, *animation, holding, drawnBy);
  return form ? form : animation;
}

void LevelCharacterAnimator::OnHandsChanged() {
  SkeletonRenderer& skeleton = _character.GetMySkeletonAnimation();
  const Shared<TrackEntry> body = skeleton.GetCurrent(kBodyTrack);
  if (!body || !body->GetAnimation() || !skeleton.GetRig()) return;
  // Looks up the full animation by name, as the body may be playing a one-armed form already and a
  // form must not be made from a form.
  const Shared<const Animation> written = skeleton.FindAnimation(body->GetName());
  if (!written) return;
  const Form form = ChooseForm(written);
  // Forms are kept and handed out again, so an unchanged choice gives the same pointer and the
  // entry is left alone.
  if (form.animation != body->GetAnimation()) {
    body->ReplaceAnimation(form.animation, skeleton.GetRig()->GetDefaultMix());
  }
  // Runs even when the animation stays, so that a thing just taken up faces the right way.
  MirrorHeldThing(form.mirrored);
}

auto LevelCharacterAnimator::ChooseForm(const Shared<const Animation>& animation) const -> Form {
  const LevelCharacterInteractionHandler& hands = _character.GetInteractionHandler();
  const Ref<LevelItem> left = hands.TryGetHandItem(CharacterHandType::LeftHand);
  const Ref<LevelItem> right = hands.TryGetHandItem(CharacterHandType::RightHand);
  const Shared<Rig>& rig = _character.GetMySkeletonAnimation().GetRig();
  // With a free hand there is nothing to keep apart, so the full animation is played and no thing
  // is mirrored.
  if (!left || !right || !rig) return {animation};

  // An entry of a held thing is made for the arm of its own hand, or for the left one if either will do.
  CharacterHandType holding = CharacterHandType::LeftHand;
  // These defaults stand when no held item's handler is at work, and holding also stays left when
  // the item is in neither hand. An item in the right hand whose entry is made for the left gives
  // holding right and drawnBy left, so the thing in the right hand is mirrored.
  CharacterHandType drawnBy = CharacterHandType::LeftHand;
  const auto* item = dynamic_cast<const LevelCAItemHandlerBase*>(_character.CurrentCAHandler.Get());
  if (item && _character.CurrentCAConfig) {
    const ItemOnCharacterType place = item->GetComponent<LevelItem>()->GetMyItemOnCharacterType();
    if (IsInSomeHand(place)) holding = GetCharacterHandType(place);
    const CharacterHandType own = item->GetHandForEntry(_character.CurrentCAConfig->index);
    if (own != CharacterHandType::None) drawnBy = own;
  }
  Shared<const Animation> form = GetOneArmedForm(rig, animation, holding, drawnBy);
  // Has to be worked out before the next line moves `form` away.
  const bool isMirrored = form != animation && holding != drawnBy;
  return {std::move(form), isMirrored ? holding : CharacterHandType::None};
}

// Sets both hands on every call, so the hand mirrored before is turned back. None turns back both.
void LevelCharacterAnimator::MirrorHeldThing(CharacterHandType hand) {
  const LevelCharacterInteractionHandler& hands = _character.GetInteractionHandler();
  for (const CharacterHandType each : {CharacterHandType::LeftHand, CharacterHandType::RightHand}) {
    const Ref<BoneFollower> follower = hands.GetHandBoneFollower(GetItemOnCharacterType(each));
    if (follower) follower->SetMirrored(each == hand);
  }
}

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
    // Callers get an entry even on failure, so they can set its time or add to its events without
    // a null check.
    return TrackEntry::Detached();
  }

  // What plays over the body ends with it, but fades.
  if (trackIndex == kBodyTrack) SetEmtyAnimation(kOverlayTrack, kOverlayCutSeconds);
  Form form{animation};
  if (useTopBonesOnly) {
    // This form leaves `mirrored` at None, as only ChooseForm sets it.
    form.animation = animation->RestrictedTo(GetTopBonesIndexes());
  } else if (trackIndex == kBodyTrack) {
    form = ChooseForm(animation);
  }
  _character.PDAnimationName.clear();
  Shared<TrackEntry> entry;
  if (ensureRequiredTextures) {
    entry = add ? AvatarSpineAnimationsManager::AddAnimation(skeleton, trackIndex, form.animation, loop)
                : AvatarSpineAnimationsManager::SetAnimation(skeleton, trackIndex, form.animation, loop);
  } else {
    entry = add ? skeleton.QueueAnimation(trackIndex, form.animation, loop)
                : skeleton.SetAnimation(trackIndex, form.animation, loop);
  }
  // A held thing faces the way of whatever the body plays, from the moment it plays.
  if (trackIndex == kBodyTrack) {
    if (add) {
      // Turning the thing at once would show it reversed under the animation that still plays, so
      // a queued one waits for its start.
      entry->OnStart.Add(_character, [this, hand = form.mirrored] { MirrorHeldThing(hand); });
    } else {
      MirrorHeldThing(form.mirrored);
    }
  }
  return entry;
}

// Gathered on first use and then kept. A root that the character lacks is skipped, and if nothing
// is found the set stays empty and the next call searches again.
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

// The order matters: a lock wins over sitting, and sitting over sleeping. The locked animation is
// played once, the others loop.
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
  // The idle is chosen when the animation completes, not now, so a character that has sat down
  // meanwhile gets the sitting one.
  entry->OnComplete.Add(_character, [this] { PlayProperIdleAnimation(); });
  return entry;
}

Shared<TrackEntry> LevelCharacterAnimator::PlayAnimationAndReturnToPrevious(std::string_view name,
                                                                            bool ensureRequiredTextures,
                                                                            int trackIndex) {
  // Has to be read before SetAnimation puts the new animation in its place.
  const Shared<TrackEntry> previous = _character.GetMySkeletonAnimation().GetCurrent(kBodyTrack);
  Shared<TrackEntry> entry = SetAnimation(name, false, ensureRequiredTextures, trackIndex);
  if (!previous || previous->GetName().empty()) return entry;
  entry->OnComplete.Add(_character, [this, trackIndex, before = previous->GetName(), loop = previous->IsLooping()] {
    if (trackIndex != kBodyTrack) SetEmtyAnimation(trackIndex, kOverlayFadeSeconds);
    // Goes back by the name that the skeleton played, so a seated form returns as the seated form.
    SetAnimation(before, loop);
  });
  return entry;
}

void LevelCharacterAnimator::OnBeginMovement() {
  if (_character.GetInteractionHandler().HasStandingBehaviorItem() || _character.LockedCAHandler) return;
  // Asked before Lift_Idle replaces what the body plays, or it could not be true.
  const bool wasStanding = _character.GetMySkeletonAnimation().IsPlaying(kBodyTrack, IDLE_STAND_ANIMATINO_NAME);
  const Shared<TrackEntry> lift = SetAnimation("Lift_Idle", true);
  // Other poses lie away from the origin, which has just jumped to the finger.
  if (!wasStanding) lift->SetMixDuration(0);
}

void LevelCharacterAnimator::OnEndMovement() {
  if (ShouldPlayFallHighAnimation()) SetAnimation("Lift_HighDrop", false);
}

// The first case that fits decides: an item stood on, a drop area that plays its own ending, a
// high fall, then an ordinary landing. A locked character reaches neither of the last two and
// keeps what it plays.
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

// A fall of exactly 4 is not high, and one of 4.5 is.
bool LevelCharacterAnimator::IsLastFallHigh() const { return _character.GetLastFallDistance() > kHighFall; }

// A character that is on an item, locked or inside a water area does not play the high fall,
// however far it fell.
bool LevelCharacterAnimator::ShouldPlayFallHighAnimation() const {
  if (_character.GetInteractionHandler().GetCurrentBehaviorItem() || _character.LockedCAHandler) return false;
  return IsLastFallHigh() && !_character.GetComponentInParent<LevelWaterArea>();
}

}  // namespace game
