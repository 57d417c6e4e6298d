#include "engine/ui/controls/snap_scroll.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

/// A flick ends at the point nearest to where its speed would carry it in this time.
constexpr float kFlickSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(FocusPoint, UiComponent);
REGISTER_COMPONENT(SnapScroll, UiComponent, _points, _moveSeconds);

ScrollView& SnapScroll::GetScrollView() const { return *GetComponent<ScrollView>(); }

void SnapScroll::RemovePoint(FocusPoint& point) {
  std::erase(_points, Ref(&point));
  if (_target == &point) _target = nullptr;
  if (_focused == &point) LoseFocus();
}

void SnapScroll::MoveTo(FocusPoint& point, float seconds) {
  if (_focused != &point) LoseFocus();
  _target = point;
  if (GetObject().IsActiveInHierarchy()) RestartRoutine(_move, Glide(point, seconds));
}

void SnapScroll::OnBeginDrag(const PointerEvent&) {
  if (!TakesInput()) return;
  _move.Stop();
  _target = nullptr;
  LoseFocus();
  OnBeginDragAction();
}

void SnapScroll::OnEndDrag(const PointerEvent&) {
  if (TakesInput()) RestartRoutine(_move, Settle());
}

void SnapScroll::OnScroll(const PointerEvent& event) {
  const float onward = event.wheel.x - event.wheel.y;
  if (!TakesInput() || onward == 0) return;
  const auto from = std::ranges::find(_points, _target ? _target : _focused ? _focused : GetNearestPoint());
  if (from == _points.end()) return;
  const auto index = Clamp<ptrdiff_t>(from - _points.begin() + (onward > 0 ? 1 : -1), 0, std::ssize(_points) - 1);
  if (_points[index]) MoveTo(*_points[index]);
}

void SnapScroll::OnActivate() {
  // Deactivation ends a glide half way.
  if (_target) MoveTo(*_target);
}

Routine SnapScroll::Glide(Ref<FocusPoint> point, float seconds) {
  ScrollView& view = GetScrollView();
  RectTransform& content = view.GetContent();
  const Vector2 start = content.GetAnchoredPosition();
  for (float progress = 0; progress < 1;) {
    view.StopMovement();
    co_await NextFrame();
    if (!point || _target != point) co_return;
    progress = seconds > 0 ? std::min(progress + Time::GetRealDelta() / seconds, 1.0f) : 1;
    const float eased = 1 - std::pow(1 - progress, 3.0f);
    content.SetAnchoredPosition(Lerp(start, view.GetCenteringPosition(point->GetRectTransform()), eased));
  }
  view.StopMovement();
  _target = nullptr;
  if (std::exchange(_focused, point) != point) OnFocusAction(point);
}

Routine SnapScroll::Settle() {
  // The scroll view may hear of the release after this does, and another finger may still be dragging it.
  co_await EndOfFrame();
  const ScrollView& view = GetScrollView();
  if (view.IsDragging()) co_return;
  _target = FindNearest(view.GetVelocity() * kFlickSeconds);
  if (_target) co_await Glide(_target, _moveSeconds);
}

Ref<FocusPoint> SnapScroll::FindNearest(Vector2 contentOffset) const {
  Layout::Flush();
  const ScrollView& view = GetScrollView();
  const SceneObject& space = *view.GetContent().GetObject().GetParent();
  const Vector2 middle = view.GetViewport().GetRectIn(space).GetCenter() - contentOffset;

  Ref<FocusPoint> nearest;
  float shortest = std::numeric_limits<float>::max();
  for (const Ref<FocusPoint>& point : _points) {
    if (!point || !point->GetObject().IsActiveSelf()) continue;
    const float distance = Distance(point->GetRectTransform().GetRectIn(space).GetCenter(), middle);
    if (distance >= shortest) continue;
    shortest = distance;
    nearest = point;
  }
  return nearest;
}

bool SnapScroll::TakesInput() const {
  const ScrollView& view = GetScrollView();
  return view.IsActiveAndEnabled() && (view.Scrolls(kHorizontal) || view.Scrolls(kVertical));
}

void SnapScroll::LoseFocus() {
  if (const Ref<FocusPoint> lost = std::exchange(_focused, nullptr)) OnFocusLostAction(lost);
}

}  // namespace engine
