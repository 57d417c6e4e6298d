#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace engine {

class ScrollView;

/// An entry of a `SnapScroll`.
class FocusPoint : public UiComponent {
  ENGINE_TYPE(FocusPoint);
};

/// Makes the scroll view on its object come to rest with one of its points in the middle. The content needs padding
/// for the outermost points to get there.
class SnapScroll : public UiComponent, public IBeginDragHandler, public IEndDragHandler, public IScrollHandler {
  ENGINE_TYPE(SnapScroll);

 public:
  /// A point has arrived in the middle.
  static inline StaticEvent<Ref<FocusPoint>> OnFocusAction;
  /// The focused point is about to leave the middle, or was removed.
  static inline StaticEvent<Ref<FocusPoint>> OnFocusLostAction;
  /// After the focus that the drag ends was lost.
  static inline StaticEvent<> OnBeginDragAction;

  ScrollView& GetScrollView() const;

  const std::vector<Ref<FocusPoint>>& GetPoints() const { return _points; }
  void AddPoint(FocusPoint& point) { _points.push_back(point); }
  void RemovePoint(FocusPoint& point);

  /// Null while it moves, and until it first has.
  Ref<FocusPoint> GetFocusedPoint() const { return _focused; }
  /// Of the active points, by where they are now. Null when there are none.
  Ref<FocusPoint> GetNearestPoint() const { return FindNearest({0, 0}); }

  /// Glides there, also while the scroll view is disabled.
  void MoveTo(FocusPoint& point) { MoveTo(point, _moveSeconds); }
  void MoveTo(FocusPoint& point, float seconds);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  void OnActivate() override;
  Routine Glide(Ref<FocusPoint> point, float seconds);
  Routine Settle();
  /// The nearest once the content has moved by that much.
  Ref<FocusPoint> FindNearest(Vector2 contentOffset) const;
  bool TakesInput() const;
  void LoseFocus();

  // Settings
  std::vector<Ref<FocusPoint>> _points;
  float _moveSeconds = 0.3f;

  Ref<FocusPoint> _focused;
  /// Where it is gliding to.
  Ref<FocusPoint> _target;
  RoutineHandle _move;
};

}  // namespace engine
