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
  const bool isOnASide = min.x == max.x && (min.x == 0 || min.x == 1);
  if (!options.dontChangeAnchor && isOnASide) rect.SetAnchors({1 - min.x, min.y}, {1 - max.x, max.y});
  if (!options.dontChangePivot) rect.SetPivot({1 - rect.GetPivot().x, rect.GetPivot().y});
  if (!options.dontChangePosition) rect.SetAnchoredX(-rect.GetAnchoredPosition().x);
}

}  // namespace

REGISTER_COMPONENT(FlipLayout, Component, _gridChildAlignment);
REGISTER_COMPONENT(FlipParams, Component, param);

void FlipLayout::OnCreate() {
  if (!LocalizationManager::instance->GetCurrentLanguage().isRTL) return;
  if (const Ref<LayoutGroup> group = GetComponent<LayoutGroup>()) return FlipGroup(*group);
  for (const Ref<SceneObject>& child : GetObject().GetChildren()) {
    if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) FlipChild(*rect);
  }
}

void FlipLayout::FlipGroup(LayoutGroup& group) const {
  const Ref<GridLayout> grid = GetComponent<GridLayout>();
  if (grid) grid->SetStartCorner(OtherSide(grid->GetStartCorner()));
  if (HasComponent<HorizontalLayout>()) {
    for (const Ref<SceneObject>& child : GetObject().GetChildren()) child->SetAsFirstSibling();
  }
  if (!grid || _gridChildAlignment) group.SetAlignment(Mirrored(group.GetAlignment()));
}

}  // namespace mivo
