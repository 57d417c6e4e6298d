#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestSpeed = 1;
constexpr float kSpringBackSeconds = 0.1f;
/// Closer to an end than this, in the content's units, counts as at it.
constexpr float kTolerance = 0.01f;
/// How closely the content follows a finger just past an end.
constexpr float kStretch = 0.55f;
/// The speed at a release is that of about the last tenth of a second.
constexpr float kSpeedTrackingRate = 10;

/// Gives way less and less, and never by more than the viewport's length.
float Stretched(float excess, float viewLength) {
  if (viewLength <= 0) return 0;
  const float pull = std::abs(excess) * kStretch;
  return Sign(excess) * viewLength * pull / (pull + viewLength);
}

/// The pull that gives this stretch, so that catching the content as it springs back does not make it jump.
float Unstretched(float stretch, float viewLength) {
  const float slack = viewLength - std::abs(stretch);
  return slack > kTolerance ? stretch * viewLength / (slack * kStretch) : stretch;
}

}  // namespace

REGISTER_COMPONENT(ScrollView, UiComponent, _content, _viewport, _horizontal, _vertical, _movement, _inertia,
                   _wheelStep, _onValueChanged);

Vector2 ScrollView::GetNormalizedPosition() const {
  Layout::Flush();
  return Normalize(_content->GetAnchoredPosition());
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  for (const UiAxis axis : kUiAxes) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(UiAxis axis, float position) {
  Layout::Flush();
  const Range range = GetRange();
  Vector2 offset{0, 0};
  offset[axis] = LerpUnclamped(range.max[axis], range.min[axis], position) - _content->GetAnchoredPosition()[axis];
  ShiftContent(offset);
  _velocity[axis] = 0;
}

Vector2 ScrollView::GetCenteringPosition(const RectTransform& item) const {
  Layout::Flush();
  const Vector2 offset =
      GetViewport().GetRectIn(ContentSpace()).GetCenter() - item.GetRectIn(ContentSpace()).GetCenter();
  return Limit(_content->GetAnchoredPosition() + offset);
}

void ScrollView::CenterOn(const RectTransform& item) {
  _content->SetAnchoredPosition(GetCenteringPosition(item));
  StopMovement();
}

void ScrollView::OnPrepareDrag(const PointerEvent&) {
  if (!_drag) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || (!_horizontal && !_vertical)) return;
  const Vector2 position = _content->GetAnchoredPosition();
  Vector2 held = Limit(position);
  const Vector2 viewSize = GetViewport().GetSize();
  for (const UiAxis axis : kUiAxes) held[axis] += Unstretched(position[axis] - held[axis], viewSize[axis]);
  // The latest finger takes over.
  _drag = Drag{event.pointerId, held - ScreenToContentSpace(event.position - event.delta), position};
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_drag || _drag->pointerId != event.pointerId) return;
  const Vector2 wanted = ScreenToContentSpace(event.position) + _drag->grip;
  const Vector2 limited = Limit(wanted);
  const Vector2 viewSize = GetViewport().GetSize();
  Vector2 position = _content->GetAnchoredPosition();
  for (const UiAxis axis : kUiAxes) {
    if (!Scrolls(axis)) continue;
    position[axis] = limited[axis];
    if (_movement == Movement::Elastic) position[axis] += Stretched(wanted[axis] - limited[axis], viewSize[axis]);
  }
  _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!_drag || _drag->pointerId != event.pointerId) return;
  _drag.reset();
  if (!_inertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (_drag) return;
  Vector2 notches = event.wheel;
  // Most wheels turn one way only: down then means onward in a row too.
  if (!_vertical && notches.x == 0) notches.x = -notches.y;
  Vector2 position = _content->GetAnchoredPosition();
  const Vector2 moved = Limit(position - notches * _wheelStep);
  for (const UiAxis axis : kUiAxes) {
    if (Scrolls(axis)) position[axis] = moved[axis];
  }
  _content->SetAnchoredPosition(position);
  StopMovement();
}

void ScrollView::OnDeactivate() {
  _drag.reset();
  StopMovement();
}

void ScrollView::OnLateFrame() {
  if (!_content) return;
  Layout::Flush();
  if (const float seconds = Time::GetRealDelta(); seconds > 0) _drag ? TrackDragSpeed(seconds) : Glide(seconds);
  ReportPosition();
}

void ScrollView::ShiftContent(Vector2 offset) {
  _content->SetAnchoredPosition(_content->GetAnchoredPosition() + offset);
  if (!_drag) return;
  _drag->grip += offset;
  _drag->lastPosition += offset;
}

const SceneObject& ScrollView::ContentSpace() const { return *_content->GetObject().GetParent(); }

Vector2 ScrollView::ScreenToContentSpace(Vector2 screenPoint) const {
  return ContentSpace().InverseTransformPoint(Canvas::ScreenToWorldOf(GetObject(), screenPoint));
}

ScrollView::Range ScrollView::GetRange() const {
  // Without going through the world, so that it holds while a window that pops in is scaled to nothing.
  const RectTransform& viewport = GetViewport();
  const SceneObject& content = _content->GetObject();
  const Rect view = &viewport.GetObject() == &ContentSpace() ? viewport.GetRect() : viewport.GetRectIn(ContentSpace());
  const Vector2 pivot = _content->GetPivot();
  const Vector2 anchorPoint = content.GetLocalPosition() - _content->GetAnchoredPosition();
  // Content smaller than the view rests where its pivot would put it if it were as large.
  const Vector2 size = Max(_content->GetSize() * Abs(content.GetLocalScale()), view.GetSize());
  const Vector2 max = view.GetMin() + size * pivot - anchorPoint;
  return {max - (size - view.GetSize()), max};
}

Vector2 ScrollView::Limit(Vector2 position) const {
  if (_movement == Movement::Unrestricted) return position;
  const Range range = GetRange();
  return Min(Max(position, range.min), range.max);
}

Vector2 ScrollView::Normalize(Vector2 position) const {
  const Range range = GetRange();
  Vector2 normalized;
  for (const UiAxis axis : kUiAxes) {
    const float travel = range.max[axis] - range.min[axis];
    // Content that fits is at its start, so that a position kept from it is still the start once it has grown.
    const float start = axis == kHorizontal ? 0 : 1;
    normalized[axis] = travel > kTolerance ? (range.max[axis] - position[axis]) / travel : start;
  }
  return normalized;
}

void ScrollView::TrackDragSpeed(float seconds) {
  const Vector2 position = _content->GetAnchoredPosition();
  _velocity = Lerp(_velocity, (position - _drag->lastPosition) / seconds, seconds * kSpeedTrackingRate);
  _drag->lastPosition = position;
}

void ScrollView::Glide(float seconds) {
  const Vector2 before = _content->GetAnchoredPosition();
  const Vector2 limited = Limit(before);
  Vector2 position = before;
  for (const UiAxis axis : kUiAxes) {
    float& speed = _velocity[axis];
    if (!Scrolls(axis)) {
      speed = 0;
    } else if (std::abs(before[axis] - limited[axis]) <= kTolerance) {
      speed *= std::pow(kSpeedLeftAfterASecond, seconds);
      if (std::abs(speed) < kRestSpeed) speed = 0;
      position[axis] += speed * seconds;
      if (_movement == Movement::Clamped && speed != 0) position[axis] = Limit(position)[axis];
      if (position[axis] == before[axis]) speed = 0;
    } else if (_movement == Movement::Elastic) {
      position[axis] = SmoothDamp(before[axis], limited[axis], speed, kSpringBackSeconds, seconds);
    } else {
      position[axis] = limited[axis];
      speed = 0;
    }
  }
  if (position != before) _content->SetAnchoredPosition(position);
}

void ScrollView::ReportPosition() {
  const Vector2 position = Normalize(_content->GetAnchoredPosition());
  if (_reportedPosition && Approximately(*_reportedPosition, position)) return;
  _reportedPosition = position;
  _onValueChanged(position);
  OnValueChanged(position);
}

}  // namespace engine
