#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Lets a finger or the wheel move a content rectangle behind a viewport. Other components may forward drags to it.
/// A subclass that overrides a hook calls the base's.
class ScrollView : public UiComponent,
                   public IPrepareDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENGINE_TYPE(ScrollView);

 public:
  /// What happens at the content's ends.
  ENGINE_NESTED_ENUM(Movement, Unrestricted, Elastic, Clamped);

  /// With the normalised position, late in a frame in which that changed.
  Event<Vector2> OnValueChanged;

  RectTransform& GetContent() const { return *_content; }
  RectTransform& GetViewport() const { return _viewport ? *_viewport : GetRectTransform(); }
  Movement GetMovement() const { return _movement; }
  void SetMovement(Movement movement) { _movement = movement; }

  /// Whether the player can move it that way. Code always can.
  bool Scrolls(UiAxis axis) const { return axis == kHorizontal ? _horizontal : _vertical; }
  void SetScrolls(UiAxis axis, bool scrolls) { (axis == kHorizontal ? _horizontal : _vertical) = scrolls; }

  /// 0 shows the left or the bottom end, 1 the right or the top end. Setting it stops a glide.
  Vector2 GetNormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetNormalizedPosition(UiAxis axis, float position);

  /// The content's anchored position that has the item's middle in the viewport's, as far as the ends allow.
  Vector2 GetCenteringPosition(const RectTransform& item) const;
  void CenterOn(const RectTransform& item);

  bool IsDragging() const { return _drag.has_value(); }
  /// In the content's units a second.
  Vector2 GetVelocity() const { return _velocity; }
  void StopMovement() { _velocity = {0, 0}; }

  void OnPrepareDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnDeactivate() override;
  void OnLateFrame() override;

  /// Moves the content without it counting as speed, and without a drag under way undoing it.
  void ShiftContent(Vector2 offset);

 private:
  /// The lowest and highest anchored positions at which the content leaves no gap.
  struct Range {
    Vector2 min;
    Vector2 max;
  };
  struct Drag {
    int pointerId;
    /// From the pointer to the content's position.
    Vector2 grip;
    Vector2 lastPosition;
  };

  const SceneObject& ContentSpace() const;
  Vector2 ScreenToContentSpace(Vector2 screenPoint) const;
  Range GetRange() const;
  Vector2 Limit(Vector2 position) const;
  Vector2 Normalize(Vector2 position) const;
  void TrackDragSpeed(float seconds);
  void Glide(float seconds);
  void ReportPosition();

  // Settings
  Ref<RectTransform> _content;
  /// Its own rectangle unless given.
  Ref<RectTransform> _viewport;
  bool _horizontal = false;
  bool _vertical = true;
  Movement _movement = Movement::Elastic;
  bool _inertia = true;
  /// How far a notch of the wheel moves it.
  float _wheelStep = 80;
  CallList _onValueChanged;

  std::optional<Drag> _drag;
  Vector2 _velocity{0, 0};
  std::optional<Vector2> _reportedPosition;
};

}  // namespace engine
