/*
 * Moves an insect between free flight and a net, with IsInNet telling which it is in. The net sets
 * the flag through AnimateToNet as it touches a free insect, and starting to drag the insect
 * clears it. A basic drop sends the insect up to its flight height in place of the usual fall.
 * Each of these moves cancels the running tweens before it starts its own.
 */
#include "game/content/camping/level_catchable_insect.h"

#include "engine/core/random.h"
#include "framework/sound/sound_manager.h"

namespace game {

namespace {
constexpr float kFlightSeconds = 0.5f;
constexpr float kScaleSeconds = 0.1f;
constexpr float kToNetSeconds = 0.15f;
}  // namespace

REGISTER_COMPONENT(LevelCatchableInsect, LevelSimpleConsumerItemBase, _flightYPosition);
REGISTER_COMPONENT(LevelInsectNet, LevelSimpleDragActionItemCore, _catchPoint);

void LevelCatchableInsect::OnCreate() {
  LevelSimpleConsumerItemBase::OnCreate();
  SetShouldJumpOnClick(false);
}

void LevelCatchableInsect::OnLevelPostInit() {
  LevelSimpleConsumerItemBase::OnLevelPostInit();
  // WithItemParent is the order for an insect outside the net, so a netted one is left as it is.
  if (!IsInNet) SetSortingOrder(SortingOrderType::WithItemParent);
}

bool LevelCatchableInsect::OverrideBasicDropBehavior() {
  AnimateToFlightHeight();
  return true;
}

void LevelCatchableInsect::AnimateToFlightHeight() {
  SetSortingOrder(SortingOrderType::UnderDragging);
  // Comes before the new tweens, which it would otherwise cancel along with the old.
  CancelAllTweens();
  // The height varies by up to one unit either way: a setting of 3 gives something between 2 and
  // 4.
  const float y = _flightYPosition + Random::Range(-1.0f, 1.0f);
  Tween::MoveY(this, y, kFlightSeconds).OnComplete(this, [this] { SetSortingOrder(SortingOrderType::WithItemParent); });
  Tween::Scale(this, 1, kScaleSeconds);
}

void LevelCatchableInsect::AnimateToNet(SceneObject& catchPoint) {
  IsInNet = true;
  // Parented first, because the local move to zero below ends on the catch point only once that is
  // the parent.
  GetObject().SetParent(catchPoint);
  SetSortingOrder(SortingOrderType::Default);
  CancelAllTweens();
  Tween::MoveLocal(this, Vector2{0, 0}, kToNetSeconds);
  Tween::Scale(this, 1, kScaleSeconds);
}

void LevelCatchableInsect::OnBeginDragInternal(const PointerEvent& event) {
  LevelSimpleConsumerItemBase::OnBeginDragInternal(event);
  // Cleared as the drag starts, so that a net can catch the insect again.
  IsInNet = false;
  CancelAllTweens();
  // Takes out any tilt relative to the parent that the insect had until now.
  Tween::RotateLocal(this, 0, kScaleSeconds);
  Tween::Scale(this, 1, kScaleSeconds);
}

PersistentData LevelCatchableInsect::GetPersistentData() {
  // The rotation is saved relative to the parent, and SetPersistentData puts it back the same way.
  return PDUtils::AddData(LevelSimpleConsumerItemBase::GetPersistentData(),
                          LevelCatchableInsectPD{IsInNet, GetObject().GetLocalRotation()});
}

void LevelCatchableInsect::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelSimpleConsumerItemBase::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelCatchableInsectPD>(allData);
  if (!saved) return;
  IsInNet = saved->isInNet;
  GetObject().SetLocalRotation(saved->zRotation);
}

void LevelInsectNet::OnTargetEnter(LevelCatchableInsect& insect) {
  // An insect already caught is passed over, so touching it again neither restarts the move nor
  // repeats the sound.
  if (insect.IsInNet || !_catchPoint) return;
  insect.AnimateToNet(*_catchPoint);
  SoundManager::instance->Play("Insect_Net_Z2B1L1");
}

}  // namespace game
