/*
 * Animates a pet on two tracks, one for the body's pose and one laid over it for fidgeting and
 * eating. Dragging, landing, being held and loading each choose a body pose, and a new pose first
 * clears the overlay. When an idle animation completes, it may schedule a fidget after a short
 * random delay, with one flag covering both the wait and the fidget. Food that touches the mouth
 * is attached to the pet, shrunk and then destroyed.
 */
#include "game/behaviours/animals/level_animal.h"

#include "engine/skeleton/skeleton.h"
#include "game/animations/ca_target.h"
#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/core/persistence/records/character_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_floor_area.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelAnimal, LevelSimpleConsumerItemBase, _mouthPoint, _skeletonAnimation);

namespace {
constexpr std::string_view kCarriedAnimation = "Picked_Up_Loop";
constexpr float kRestChance = 0.5f;
constexpr float kMinFidgetDelay = 0.1f;
constexpr float kMaxFidgetDelay = 0.5f;
constexpr float kSwallowSeconds = 0.3f;
constexpr float kSwallowedScale = 0.1f;
}  // namespace

void LevelAnimal::OnCreate() {
  LevelSimpleConsumerItemBase::OnCreate();
  if (const auto handler = GetComponent<LevelCAHandlerBase>()) AddCAHandler(*handler);
  _skeletonAnimation->OnEvent.Add(this, &LevelAnimal::HandleSpineAnimationEvent);
  // A pose to begin with. OnLevelPostInit or SetPersistentData may replace it once more is known.
  PlayStandingIdle();
}

/// Only now is it known what it lies on.
void LevelAnimal::OnLevelPostInit() {
  LevelSimpleConsumerItemBase::OnLevelPostInit();
  // A pet that is performing, moving or held already has a pose of its own, which an idle would
  // overwrite.
  if (CurrentCAPlayType == CAPlayType::None && !IsMoving() && !GetInCharacter()) PlayProperIdleAnimation(false);
}

// Animations

Shared<TrackEntry> LevelAnimal::SetAnimation(std::string_view animationName, bool loop, int trackIndex) {
  return SetAddAnimationInternal(animationName, loop, trackIndex, false);
}

Shared<TrackEntry> LevelAnimal::AddAnimation(std::string_view animationName, bool loop, int trackIndex) {
  return SetAddAnimationInternal(animationName, loop, trackIndex, true);
}

Shared<TrackEntry> LevelAnimal::SetAddAnimationInternal(std::string_view animationName, bool loop, int trackIndex,
                                                        bool add) {
  const Shared<const Animation> animation = _skeletonAnimation->FindAnimation(animationName);
  if (!animation) {
    WenzoUtils::LogErrorWithInfo(animationName.empty()
                                     ? "animationName is null or empty!"
                                     : fmt::format("No animation found for animationName[{}]", animationName),
                                 this);
    // Callers attach to OnComplete without a null check, so a missing animation must still give
    // them an entry.
    return TrackEntry::Detached();
  }
  // Only the body track does this. If a fidget on the overlay did it too, it would clear the flag
  // that marks it as playing. An unknown name has returned by now and leaves the overlay alone.
  if (trackIndex == kBodyTrack) StopIdleRandomAnimations();
  return add ? _skeletonAnimation->QueueAnimation(trackIndex, animation, loop)
             : _skeletonAnimation->SetAnimation(trackIndex, animation, loop);
}

void LevelAnimal::HandleSpineAnimationEvent(const Shared<TrackEntry>& entry, const AnimationEvent& event) {
  if (CurrentCAHandler) CurrentCAHandler->OnAnimationEvent(*this, *entry, event);
}

// The smooth setting matters only for sitting, as there is no transition into standing.
void LevelAnimal::PlayProperIdleAnimation(bool smooth) {
  GetCurrentDropArea() ? PlaySittingIdle(smooth) : PlayStandingIdle();
}

void LevelAnimal::PlayStandingIdle() {
  SetAnimation("Standing_Idle", true)->OnComplete.Add(this, &LevelAnimal::TryPlayIdleRandomAnimation);
}

void LevelAnimal::PlaySittingIdle(bool smooth) {
  if (smooth) SetAnimation("Sitting_Down", false);
  // When smooth, this is queued behind the sitting down. Otherwise it replaces the current pose at
  // once.
  SetAddAnimationInternal("Sitting_Idle", true, kBodyTrack, smooth)
      ->OnComplete.Add(this, &LevelAnimal::TryPlayIdleRandomAnimation);
}

void LevelAnimal::TryPlayIdleRandomAnimation() {
  // The flag is tested first, so a loop that completes during a fidget changes nothing. A roll of
  // 0.3 is below 0.5 and rests, while 0.7 goes on to a fidget.
  if (_isPlayingIdleRandomAnimation || Random::Value() < kRestChance) return;
  StopIdleRandomAnimations();
  // Must follow StopIdleRandomAnimations, which clears it. Setting it before the delay ends keeps
  // another completed loop from scheduling a second fidget.
  _isPlayingIdleRandomAnimation = true;
  _idleRandomAnimationDelay =
      Tween::After(this, Random::Range(kMinFidgetDelay, kMaxFidgetDelay), &LevelAnimal::PlayIdleRandomAnimation);
}

void LevelAnimal::PlayIdleRandomAnimation() {
  // It holds its last pose until the next one, or a new body animation, takes the overlay.
  SetAnimation(GetRandomIdleAnimation(), false, kOverlayTrack)->OnComplete.Add(this, [this] {
    // Until this is cleared, completed idle loops are turned away by TryPlayIdleRandomAnimation.
    _isPlayingIdleRandomAnimation = false;
  });
}

std::string_view LevelAnimal::GetRandomIdleAnimation() const {
  const auto names = GetIdleAnimations();
  return Random::Pick(names);
}

// Covers each stage of a fidget: the delay is cancelled, the overlay emptied and the flag
// released. Eating shares that track, so it is cut off as well.
void LevelAnimal::StopIdleRandomAnimations() {
  _idleRandomAnimationDelay.Cancel();
  _skeletonAnimation->SetEmptyAnimation(kOverlayTrack, 0);
  _isPlayingIdleRandomAnimation = false;
}

// Carrying

void LevelAnimal::OnBeginDragInternal(const PointerEvent& event) {
  LevelSimpleConsumerItemBase::OnBeginDragInternal(event);
  CATargetEvents::OnSelectedAction(*this, true);
  SetAnimation(kCarriedAnimation, true);
}

void LevelAnimal::OnEndDragInternal(const PointerEvent& event) {
  LevelSimpleConsumerItemBase::OnEndDragInternal(event);
  // Over furniture nothing changes yet, and the pet dangles until OnBeginLand sits it down.
  if (!GetInCharacter() && IsAboutToLandOnFloor()) PlayStandingIdle();
}

void LevelAnimal::OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) {
  LevelSimpleConsumerItemBase::OnPlacedOnCharacter(character, type);
  SetAnimation(kCarriedAnimation, true);
}

/// A pet that slips out of a hand lands without a drag, and must not go on dangling.
void LevelAnimal::OnBeginLand(Ref<LevelDropArea> area) {
  LevelSimpleConsumerItemBase::OnBeginLand(area);
  IsAboutToLandOnFloor() ? PlayStandingIdle() : PlaySittingIdle(true);
}

bool LevelAnimal::IsAboutToLandOnFloor() const {
  const Ref<LevelDropArea> area = GetCurrentCandidateDropArea();
  // Having no candidate area counts as the floor, so the pet stands.
  return !area || area.Is<LevelFloorArea>();
}

void LevelAnimal::OnPointerClickInternal(const PointerEvent& event) {
  LevelSimpleConsumerItemBase::OnPointerClickInternal(event);
  // A tap breaks off a contextual animation and returns the pet to its idle.
  if (CurrentCAPlayType != CAPlayType::None) PlayProperIdleAnimation(true);
  CATargetEvents::OnSelectedAction(*this, false);
}

// Eating

bool LevelAnimal::TryEat(LevelEatableItemHandler& food) {
  LevelItem& item = food.GetMyLevelItem();
  // Tested before anything is changed, so food that is refused stays as it was.
  if (!IsAtMouth(item)) return false;
  // Needed here because starting an overlay animation does not stop fidgets. One still waiting
  // would otherwise replace the eating partway through.
  StopIdleRandomAnimations();
  SetAnimation("Eating_Food", false, kOverlayTrack)->OnComplete.Add(this, &LevelAnimal::TryPlayIdleRandomAnimation);
  Swallow(item);
  food.OnBeginEating(*this);
  return true;
}

bool LevelAnimal::IsAtMouth(LevelItem& food) {
  const Vector2 mouth = _mouthPoint->GetPosition();
  CShape& shape = *food.GetMyCShape();
  // Brought up to date first, or the test could use the place where the food was before it moved.
  shape.UpdateTransformDataIfNeeded();
  return shape.cShapeModel.IsPointInsideShape(mouth) &&
         LevelUtils::IsTouchingPointVisibleToUser(food.GetObject(), mouth, *this);
}

void LevelAnimal::Swallow(LevelItem& food) {
  // As a child of the pet, the food goes along if the pet moves while swallowing.
  food.GetObject().SetParent(GetObject());
  food.SetSortingOrder(SortingOrderType::WithItemParent);
  food.SetEnabled(false);
  // Has to come before the two tweens below, which it would otherwise cancel too.
  food.CancelAllTweens();
  Tween::Move(food, _mouthPoint->GetPosition(), kSwallowSeconds);
  // Starts from the scale for the current flip, so mirrored food stays mirrored: 1 shrinks to 0.1
  // and -1 to -0.1. The item is destroyed only when the shrinking completes.
  Tween::Scale(food, GetDefaultScaleForCurrentFlipState() * kSwallowedScale, kSwallowSeconds).OnComplete(food, [&food] {
    LevelUtils::DestroyLevelItem(food, true);
  });
}

// Saving

PersistentData LevelAnimal::GetPersistentData() {
  return PDUtils::AddData(LevelSimpleConsumerItemBase::GetPersistentData(), CreatePersistentData());
}

void LevelAnimal::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelSimpleConsumerItemBase::SetPersistentData(allData, sceneObjects);
  // A saved action takes precedence over an idle. Without one the pet takes its pose at once,
  // unless a character holds it, in which case the pose is left alone.
  if (auto resume = GetApplyPersistentDataAction(allData, sceneObjects)) {
    EnsureLevelPostInitAciton(std::move(resume));
  } else if (!GetInCharacter()) {
    PlayProperIdleAnimation(false);
  }
}

}  // namespace game
