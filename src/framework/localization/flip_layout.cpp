/*
 * Mirrors a layout from left to right for languages read from right to left. Flip works on one
 * level only: an object with a layout group has the group's settings mirrored, any other has its
 * direct children mirrored one by one. The changes are relative to the present state, so a second
 * Flip undoes the first.
 */
#include "framework/localization/flip_layout.h"

#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "framework/localization/alignment.h"
#include "framework/localization/localization_manager.h"

namespace mivo {

namespace {

GridLayout::Corner OtherSide(GridLayout::Corner corner) {
  using enum GridLayout::Corner;
  if (corner == UpperLeft || corner == UpperRight) return corner == UpperLeft ? UpperRight : UpperLeft;
  return corner == LowerLeft ? LowerRight : LowerLeft;
}

void FlipChild(RectTransform& rect) {
  const Ref<FlipParams> params = rect.GetComponent<FlipParams>();
  const FlipParams::FlipParam options = params ? params->param : FlipParams::FlipParam();
  if (options.dontFlip) return;

  const Vector2 min = rect.GetAnchorMin();
  const Vector2 max = rect.GetAnchorMax();
  // Only a child pinned to the left or right edge changes anchors. One that stretches from 0 to 1,
  // or sits at 0.5, keeps them.
  const bool isOnASide = min.x == max.x && (min.x == 0 || min.x == 1);
  if (!options.dontChangeAnchor && isOnASide) rect.SetAnchors({1 - min.x, min.y}, {1 - max.x, max.y});
  if (!options.dontChangePivot) rect.SetPivot({1 - rect.GetPivot().x, rect.GetPivot().y});
  // Together the steps keep the margin: anchor 0, pivot 0 and x 20 become anchor 1, pivot 1 and x
  // -20, still 20 from the edge.
  if (!options.dontChangePosition) rect.SetAnchoredX(-rect.GetAnchoredPosition().x);
}

void FlipGroup(SceneObject& object, LayoutGroup& group, bool gridChildAlignment) {
  const Ref<GridLayout> grid = object.GetComponent<GridLayout>();
  if (grid) grid->SetStartCorner(OtherSide(grid->GetStartCorner()));
  if (object.HasComponent<HorizontalLayout>()) {
    // Moving each child to the front in turn reverses the row: A B C, then B A C, then C B A.
    for (const Ref<SceneObject>& child : object.GetChildren()) child->SetAsFirstSibling();
  }
  // A grid's alignment changes only on request; other groups' always does.
  if (!grid || gridChildAlignment) group.SetAlignment(Mirrored(group.GetAlignment()));
}

}  // namespace

REGISTER_COMPONENT(FlipLayout, Component, _gridChildAlignment);
REGISTER_COMPONENT(FlipParams, Component, param);

void FlipLayout::OnCreate() {
  // The language is read once, on creation, so a later change does not flip the layout.
  if (LocalizationManager::instance->GetCurrentLanguage().isRTL) Flip(GetObject(), _gridChildAlignment);
}

void FlipLayout::Flip(SceneObject& object, bool gridChildAlignment) {
  // The group places its children itself, so they are not flipped singly.
  if (const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>())
    return FlipGroup(object, *group, gridChildAlignment);
  for (const Ref<SceneObject>& child : object.GetChildren()) {
    if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) FlipChild(*rect);
  }
}

}  // namespace mivo
