/*
 * Lets the base class move the content, then carries children from one end of the row to the other
 * until the viewport is covered, shifting the content so that the move does not show.
 */
#include "engine/ui/controls/endless_scroll_view.h"

#include "engine/ui/layout/layout.h"

namespace engine {

REGISTER_COMPONENT(EndlessScrollView, ScrollView);

EndlessScrollView::EndlessScrollView() {
  SetScrolls(kHorizontal, true);
  SetScrolls(kVertical, false);
  SetMovement(Movement::Unrestricted);
}

void EndlessScrollView::OnLateFrame() {
  ScrollView::OnLateFrame();
  const int children = GetContent().GetObject().GetChildCount();
  // At most one round of the children a frame, so a row too short to cover the viewport cannot
  // loop forever.
  for (int wrapped = 0; wrapped < children && children > 1 && WrapOneChild();) ++wrapped;
}

bool EndlessScrollView::WrapOneChild() {
  const SceneObject& content = GetContent().GetObject();
  SceneObject& first = content.GetChild(0);
  SceneObject& last = content.GetChild(content.GetChildCount() - 1);
  const Rect view = GetViewport().GetRectIn(content);
  const Rect left = first.GetComponent<RectTransform>()->GetRectIn(content);
  const Rect right = last.GetComponent<RectTransform>()->GetRectIn(content);

  // With a view from 0 to 100, a last child ending at 90 and a first ending at -5, the first moves
  // to the right.
  const bool needsMoreOnTheRight = right.GetMax().x < view.GetMax().x && left.GetMax().x < view.x;
  const bool needsMoreOnTheLeft = left.x > view.x && right.x > view.GetMax().x;
  if (!needsMoreOnTheRight && !needsMoreOnTheLeft) return false;

  // The layout moves every child by a place, so the content moves back until one that stays is where it was.
  const SceneObject& staying = needsMoreOnTheRight ? last : first;
  const float before = staying.GetLocalPosition().x;
  needsMoreOnTheRight ? first.SetAsLastSibling() : last.SetAsFirstSibling();
  Layout::Flush();
  // Child positions are in the content's own units, so its scale turns them into its parent's.
  ShiftContent({(before - staying.GetLocalPosition().x) * content.GetLocalScale().x, 0});
  return true;
}

}  // namespace engine
