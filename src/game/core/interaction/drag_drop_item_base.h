#pragma once

#include "game/core/interaction/interactable_item.h"

namespace game {

/// The base of all that can be picked up. During a drag it follows the pointer, a step in every frame.
class DragDropItemBase : public InteractableItem,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IPointerClickHandler {
  ENGINE_TYPE(DragDropItemBase);

 public:
  Event<DragDropItemBase&, const PointerEvent&> OnBeginDragAction;
  Event<DragDropItemBase&, const PointerEvent&> OnEndDragAction;
  /// After each step, with the pointer's place in the world.
  Event<Vector2> OnSyncPositionAction;
  /// Answering true keeps the item from moving in this step.
  Hook<bool(DragDropItemBase&, Vector2)> OverrideSyncPositionAction;

  /// While false there are no steps.
  bool allowChangePosition = true;
  /// Along such an axis the item goes to the pointer, wherever it was grabbed.
  bool IgnoreXDragOffset = false;
  bool IgnoreYDragOffset = false;

  /// Still false in the begin-drag hook and event, and false again in those of the end.
  bool IsDragging() const { return _isDragging; }
  bool IsPointerDown() const { return _isPointerDown; }
  void SetUseDragPositionOffset(bool value) { _useDragPositionOffset = value; }
  void SetFixedOffset(Vector2 value) { _fixedOffset = value; }

  /// Of the pointer that drags this item, or else of the one that last pressed it.
  Vector2 GetPointerPosition() const;
  Vector2 GetPointerScreenPosition() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  virtual void StartSyncPosition();
  virtual void StopSyncPosition();

 protected:
  void OnAppPause(bool isPaused) override;

  virtual void OnBeginDragInternal(const PointerEvent&) {}
  virtual void OnEndDragInternal(const PointerEvent&) {}
  /// A tap that was no drag.
  virtual void OnPointerClickInternal(const PointerEvent&) {}

  /// Follows the pointer until it is stopped. An override sets `_isDragging` first.
  virtual Routine SyncPosition();
  /// Before the smoothing, clamping and freezing, and after them.
  virtual Vector2 GetDragPositionForThisFramePreModifications(Vector2 position) { return position; }
  virtual Vector2 GetDragPositionForThisFramePostModifications(Vector2 position) { return position; }
  virtual void OnSyncPosition(Vector2 pointerPosition) { OnSyncPositionAction(pointerPosition); }

  /// Where that pointer is in the world, through the main camera.
  static Vector2 GetWorldPositionOf(int pointerId);
  /// From the item to the pointer, as it was at the press.
  Vector2 CalculateGrabOffset() const;
  /// Where this frame's step towards the target ends.
  Vector2 Approach(Vector2 target) const;

  // Settings
  bool _useSmoothOffset = true;
  bool _useDragPositionOffset = true;
  Vector2 _fixedOffset;
  /// When above 0, the item stays that close to `_initialPosition`.
  float _clampPositionDistance = -1;
  Vector2 _initialPosition;
  bool _freezeX = false;
  bool _freezeY = false;

  int _pointerId = kMousePointerId;
  bool _isDragging = false;
  bool _isPointerDown = false;
  Vector2 _onPointerDownPosition;
  Vector2 _onBeginDragPosition;

 private:
  void StepTowards(Vector2 target);
  Vector2 Constrain(Vector2 position) const;

  bool _isAppPaused = false;
};

}  // namespace game
