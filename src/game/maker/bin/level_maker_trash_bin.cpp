/*
 * Runs the maker's trash bin through one drag at a time. StartTracking shows the bin and starts
 * Track, which each frame compares the pointer with the bin and pulls the dragged thing in or lets
 * it grow back. StopTracking ends that routine and, by the range flag that Track last set, either
 * throws the thing away or restores it. Each of these ways ends in Hide.
 */
#include "game/maker/bin/level_maker_trash_bin.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/camera/game_camera.h"
#include "game/core/interaction/drag_drop_item_base.h"
#include "game/core/utils/objects.h"
#include "game/level/areas/level_area_base.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/maker/bin/level_maker_item_shared_behavior.h"
#include "game/maker/items/level_maker_item.h"

namespace game {

REGISTER_COMPONENT(LevelMakerTrashBin, Component, _view);

namespace {

constexpr std::string_view kTrackRoutine = "Track";
constexpr float kHiddenScale = 0.1f;
constexpr float kShowSeconds = 0.1f;
constexpr float kTiltDegrees = -30;
/// Per unit of distance between the pointer and the bin, the share of the tilt that is undone.
constexpr float kUprightPerUnit = 0.3f;
constexpr float kFollowRate = 15;
/// Below the bin's origin, where a dragged thing hangs in its mouth.
constexpr float kMouthDrop = 0.3f;
constexpr float kThrownScale = 0.01f;
constexpr float kThrowSeconds = 0.3f;

}  // namespace

// With a camera at x = 0 and a view 20 wide, the bin stands at 0 - 10 + 2.3 = -7.7.
void LevelMakerTrashBin::Init() {
  _camera = CameraGetter::GetMainCamera();
  const float halfViewWidth = _camera->GetAspect() * GameCamera::HEIGHT * 0.5f;
  SceneObject& object = GetObject();
  object.SetPosition3D(
      {_camera->GetObject().GetPosition().x - halfViewWidth + kDistanceFromLeftEdge, object.GetPosition().y, 0});
  _view->SetActive(false);
  _view->SetLocalScale(kHiddenScale);
}

void LevelMakerTrashBin::StartTracking(LevelMakerItemSharedBehavior& target) {
  _target = &target;
  // A Hide still under way would switch the view off at its end, so it is cancelled before the
  // view is shown.
  Tween::CancelAll(*_view);
  _view->SetActive(true);
  Tween::Scale(*_view, 1, kShowSeconds);
  StopRoutine(kTrackRoutine);
  StartRoutine(Track(), kTrackRoutine);
}

Routine LevelMakerTrashBin::Track() {
  const Ref<LevelMakerItemSharedBehavior> target = _target;
  const Vector2 size = target->GetBounds().GetSize();
  // Scales the longer side to one unit: a thing of 2 by 4 gets 1 / 4 = 0.25. It is measured once,
  // before the loop changes the scale.
  const float smallScale = 1 / std::max(size.x, size.y);
  const bool isCeilingPiece = target->GetObject().HasComponent<LevelMakerCeilingItem>();
  while (target) {
    const Vector2 pointer = target->GetItem()->GetPointerPosition();
    const Vector2 bin = GetObject().GetPosition();
    const float distance = Distance(bin, pointer);
    // At distance 0 the tilt is the full -30 degrees, at 1 it is -21, and from about 3.3 the bin
    // is upright.
    _view->SetLocalRotation(Lerp(kTiltDegrees, 0.0f, std::clamp(distance * kUprightPerUnit, 0.0f, 1.0f)));
    // The clamp keeps a long frame from overshooting: 0.02 seconds gives 0.3, while 0.1 seconds
    // would give 1.5 and is cut to 1.
    const float step = std::clamp(Time::GetDelta() * kFollowRate, 0.0f, 1.0f);
    SceneObject& object = target->GetObject();
    const float scale = object.GetLocalScale().x;
    if (distance < kRange) {
      if (!_isInBinRange) SetInRange(true);
      // A ceiling piece slides sideways over the bin but keeps to the top of the view.
      const Vector2 mouth = isCeilingPiece ? Vector2(bin.x, GameCamera::TOP) : Vector2(bin.x, bin.y - kMouthDrop);
      object.SetPosition(Lerp(object.GetPosition(), mouth, step));
      object.SetLocalScale(Lerp(scale, smallScale, step));
    } else {
      if (_isInBinRange) SetInRange(false);
      object.SetLocalScale(Lerp(scale, 1.0f, step));
    }
    co_await NextFrame();
  }
  // What was dragged is gone some other way.
  _target = nullptr;
  // The flag is reset directly, since SetInRange would use the target that is gone.
  _isInBinRange = false;
  Hide();
}

void LevelMakerTrashBin::SetInRange(bool isInRange) {
  _isInBinRange = isInRange;
  // In range the drag must not move the thing, because Track is pulling it to the mouth.
  _target->GetItem()->allowChangePosition = !isInRange;
  _target->SetSortingLayerName(isInRange ? SortingLayer::UI : SortingLayer::Default);
}

void LevelMakerTrashBin::StopTracking() {
  // Nothing is tracked, or Track has already found the thing gone and hidden the bin.
  if (!_target) return;
  StopRoutine(kTrackRoutine);
  const Ref<LevelMakerItemSharedBehavior> target = std::exchange(_target, nullptr);
  if (_isInBinRange) {
    ThrowAway(*target);
  } else {
    Keep(*target);
  }
  _isInBinRange = false;
}

void LevelMakerTrashBin::ThrowAway(LevelMakerItemSharedBehavior& target) {
  // This comes first, while the carried items are still attached and can be found.
  target.OnThrowingToTrashBin();
  SceneObject& object = target.GetObject();
  // The parent goes with it, as the depth holder of a landing does; but not one that holds other things, nor an area.
  if (const Ref<SceneObject> parent = object.GetParent()) {
    // Once the object has left, a child count of 0 means that the parent held nothing else.
    object.SetParent(nullptr);
    if (parent->GetChildCount() == 0 && !parent->HasComponent<LevelAreaBase>()) WenzoUtils::DestroyGeneric(parent);
  }
  // It can no longer be touched, while it shrinks away.
  const Ref<DragDropItemBase> item = target.GetItem();
  const Ref<LevelItem> levelItem = item.As<LevelItem>();
  item->allowChangePosition = false;
  item->SetEnabled(false);
  target.SetEnabled(false);
  // Other things lose their drag component and this behaviour at once, and the bare object
  // shrinks. A level item stays whole until the end, for DestroyLevelItem to take.
  if (!levelItem) {
    item->Destroy();
    target.Destroy();
  }
  Tween::CancelAll(object);
  Tween::Scale(object, kThrownScale, kThrowSeconds)
      .OnComplete(this, [this, thrown = Ref<SceneObject>(&object), levelItem] {
        // Something else may destroy the thing during the 0.3 seconds, so both references are
        // checked again here.
        if (levelItem) {
          LevelUtils::DestroyLevelItem(levelItem, false);
        } else if (thrown) {
          WenzoUtils::DestroyGeneric(thrown);
        }
        Hide();
      });
  Tween::CancelAll(*_view);
  // The bin rights itself but stays in view until the thing has shrunk away.
  Tween::Rotate(*_view, 0, kShowSeconds);
}

// Undoes all that Track and SetInRange may have changed, even if the pointer never came near the
// bin.
void LevelMakerTrashBin::Keep(LevelMakerItemSharedBehavior& target) {
  _view->SetLocalRotation(0);
  SceneObject& object = target.GetObject();
  object.SetLocalScale(1);
  target.SetSortingLayerName(SortingLayer::Default);
  target.GetItem()->allowChangePosition = true;
  Hide();
}

void LevelMakerTrashBin::Hide() {
  Tween::CancelAll(*_view);
  // The view is switched off only after it has shrunk, to the same scale from which the next
  // StartTracking grows it.
  Tween::Scale(*_view, kHiddenScale, kShowSeconds).OnComplete(this, [this] { _view->SetActive(false); });
}

}  // namespace game
