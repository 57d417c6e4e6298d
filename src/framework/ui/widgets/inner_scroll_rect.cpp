#include "framework/ui/widgets/inner_scroll_rect.h"

namespace mivo {

REGISTER_COMPONENT(InnerScrollRect, ScrollView);

void InnerScrollRect::OnBeginDrag(const PointerEvent& event) {
  const Vector2 moved = Abs(event.delta);
  const bool runsAcross = Scrolls(kHorizontal) ? moved.y > moved.x : moved.x > moved.y;
  _affectedParent = runsAcross ? GetObject().GetParent()->GetComponentInParent<ScrollView>() : nullptr;
  _affectedParent ? _affectedParent->OnBeginDrag(event) : ScrollView::OnBeginDrag(event);
}

void InnerScrollRect::OnDrag(const PointerEvent& event) {
  _affectedParent ? _affectedParent->OnDrag(event) : ScrollView::OnDrag(event);
}

void InnerScrollRect::OnEndDrag(const PointerEvent& event) {
  _affectedParent ? _affectedParent->OnEndDrag(event) : ScrollView::OnEndDrag(event);
}

}  // namespace mivo
