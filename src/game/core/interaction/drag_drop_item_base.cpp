#include "game/core/interaction/drag_drop_item_base.h"

#include "engine/input/input.h"
#include "game/core/camera/camera_getter.h"

namespace game {

REGISTER_COMPONENT(DragDropItemBase, InteractableItem, _useSmoothOffset, _useDragPositionOffset, _fixedOffset,
                   _clampPositionDistance, _initialPosition, _freezeX, _freezeY, allowChangePosition, IgnoreXDragOffset,
                   IgnoreYDragOffset);

namespace {

/// The share of the gap that is closed, per second.
constexpr float kFollowRate = 15;
/// Stopped by name, since it may be stopped in its first step, before there is a handle.
constexpr std::string_view kFollowRoutine = "SyncPosition";

}  // namespace

Vector2 DragDropItemBase::GetPointerScreenPosition() const { return Input::PointerPosition(_pointerId); }

Vector2 DragDropItemBase::GetPointerPosition() const { return GetWorldPositionOf(_pointerId); }

Vector2 DragDropItemBase::GetWorldPositionOf(int pointerId) {
  return CameraGetter::GetMainCamera()->ScreenToWorld(Input::PointerPosition(pointerId));
}

void DragDropItemBase::OnPointerDown(const PointerEvent& event) {
  InteractableItem::OnPointerDown(event);
  // Another finger takes a dragged thing over by dragging it; a mere touch leaves it with the finger that has it.
  if (!_isDragging) _pointerId = event.pointerId;
  _onPointerDownPosition = GetWorldPositionOf(event.pointerId);
  _isPointerDown = true;
}

void DragDropItemBase::OnPointerUp(const PointerEvent& event) {
  InteractableItem::OnPointerUp(event);
  _isPointerDown = false;
}

void DragDropItemBase::OnBeginDrag(const PointerEvent& event) {
  _pointerId = event.pointerId;
  _onBeginDragPosition = GetPointerPosition();
  StopSyncPosition();
  OnBeginDragInternal(event);
  OnBeginDragAction(*this, event);
  StartSyncPosition();
}

void DragDropItemBase::OnEndDrag(const PointerEvent& event) {
  // Only the finger that has it lets go of it, and only while it still has it: the finger that another took it from
  // does nothing, and a second drop would send it back where it came from, whatever has it by then.
  if (event.dragging && (!_isDragging || event.pointerId != _pointerId)) return;
  _isDragging = false;
  StopSyncPosition();
  OnEndDragInternal(event);
  OnEndDragAction(*this, event);
}

void DragDropItemBase::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging && !_isDragging) OnPointerClickInternal(event);
}

void DragDropItemBase::OnAppPause(bool isPaused) {
  // Only a real resume counts: an item that is made in mid-drag also hears that the app is not paused.
  const bool isResumed = std::exchange(_isAppPaused, isPaused) && !isPaused;
  if (isResumed && _isDragging) OnEndDrag({});
}

void DragDropItemBase::StartSyncPosition() {
  StopSyncPosition();
  StartRoutine(SyncPosition(), kFollowRoutine);
}

void DragDropItemBase::StopSyncPosition() { StopRoutine(kFollowRoutine); }

Routine DragDropItemBase::SyncPosition() {
  _isDragging = true;
  const Vector2 grabOffset = CalculateGrabOffset();
  while (true) {
    if (allowChangePosition) {
      const Vector2 pointer = GetPointerPosition();
      if (!OverrideSyncPositionAction(*this, pointer).value_or(false)) {
        StepTowards((_useDragPositionOffset ? pointer - grabOffset : pointer) + _fixedOffset);
      }
      OnSyncPosition(pointer);
    }
    co_await NextFrame();
  }
}

Vector2 DragDropItemBase::CalculateGrabOffset() const {
  if (!_useDragPositionOffset) return {};
  Vector2 offset = GetPointerPosition() - GetObject().GetPosition();
  if (_isPointerDown) offset += _onPointerDownPosition - _onBeginDragPosition;
  return {IgnoreXDragOffset ? 0 : offset.x, IgnoreYDragOffset ? 0 : offset.y};
}

void DragDropItemBase::StepTowards(Vector2 target) {
  const Vector2 position = Constrain(Approach(GetDragPositionForThisFramePreModifications(target)));
  GetObject().SetPosition3D({GetDragPositionForThisFramePostModifications(position), 0});
}

Vector2 DragDropItemBase::Approach(Vector2 target) const {
  return _useSmoothOffset ? Lerp(GetObject().GetPosition(), target, kFollowRate * Time::GetDelta()) : target;
}

Vector2 DragDropItemBase::Constrain(Vector2 position) const {
  if (_clampPositionDistance > 0) position = MoveTowards(_initialPosition, position, _clampPositionDistance);
  const Vector2 current = GetObject().GetPosition();
  return {_freezeX ? current.x : position.x, _freezeY ? current.y : position.y};
}

}  // namespace game
