/*
 * Writes the value chosen for the present shape of screen to one target per adapter. The base
 * picks the shape and its handler passes the value to `SetValue`, or both paddings to
 * `SetTopAndBottom`. Layout groups are looked up once at creation, the text and the rectangles on
 * each run, and the carousel and the scroll view come from the template.
 */
#include "features/kit/layout/afc_screen_value_adapters.h"

#include "engine/ui/rect_transform.h"
#include "features/carousel/list_position_ctrl.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCFontSizeToScreen, AFCScreenHandlerBase, _tablet, _long, _veryLong);
REGISTER_COMPONENT(AFCLayoutGroupPaddingToScreen, AFCScreenHandlerBase, _tablet, _long, _veryLong);
REGISTER_COMPONENT(AFCLayoutGroupSpacingToScreen, AFCScreenHandlerBase, _tablet, _long, _veryLong);
REGISTER_COMPONENT(AFCLayoutGroupToScreen, AFCScreenHandlerBase, _topTablet, _topLong, _topVeryLong, _bottomTablet,
                   _bottomLong, _bottomVeryLong);
REGISTER_COMPONENT(AFCPositionToScreen, AFCScreenHandlerBase, _tablet, _long, _veryLong);
REGISTER_COMPONENT(AFCSizeDeltaToScreen, AFCScreenHandlerBase, _tablet, _long, _veryLong);
REGISTER_COMPONENT(AFCScaleToScreen, AFCScreenHandlerBase, _tablet, _long, _veryLong);
REGISTER_COMPONENT(AFCListPositionCtrlBoxDensityPerScreen, AFCScreenHandlerBase, _tablet, _long, _veryLong,
                   _listPositionCtrl);
REGISTER_COMPONENT(AFCLibrarySectionScaleToScreen, AFCScreenHandlerBase, _tablet, _long, _veryLong, _scrollRect);

namespace {

/// Logs what is missing under its name.
template <class T>
bool IsThere(const Ref<T>& target, std::string_view name, Owner context) {
  // The result lets the caller drop the value when its target is missing.
  if (!target) Utils::SystemLogError(fmt::format("{} is null!", name), context);
  return static_cast<bool>(target);
}

}  // namespace

void AFCFontSizeToScreen::SetValue(const int& size) {
  if (const Ref<Text> text = GetComponent<Text>(); IsThere(text, "text", this)) text->SetFontSize(size);
}

void AFCLayoutGroupPaddingToScreen::OnCreate() {
  // Must come before the base's `OnCreate`, which acts at once when the call type is `OnCreate`;
  // in the other order `SetValue` would find no group and only log.
  _layoutGroup = GetComponent<LayoutGroup>();
  AFCScreenValueHandler::OnCreate();
}

void AFCLayoutGroupPaddingToScreen::SetValue(const Padding& padding) {
  if (IsThere(_layoutGroup, "layoutGroup", this)) _layoutGroup->SetPadding(padding);
}

void AFCLayoutGroupSpacingToScreen::OnCreate() {
  // Looked up before the base call for the same reason as in the padding adapter, but as a
  // `LineLayout`, the type whose spacing is set.
  _layoutGroup = GetComponent<LineLayout>();
  AFCScreenValueHandler::OnCreate();
}

void AFCLayoutGroupSpacingToScreen::SetValue(const float& spacing) {
  if (IsThere(_layoutGroup, "layoutGroup", this)) _layoutGroup->SetSpacing(spacing);
}

void AFCLayoutGroupToScreen::OnCreate() {
  // This class holds two values per shape and so derives from `AFCScreenHandlerBase` directly; the
  // group must again be found first.
  _layoutGroup = GetComponent<LayoutGroup>();
  AFCScreenHandlerBase::OnCreate();
}

void AFCLayoutGroupToScreen::SetTopAndBottom(int top, int bottom) {
  if (!IsThere(_layoutGroup, "layoutGroup", this)) return;
  // Only these two sides are written, so the left and right padding keep what the template gave
  // them.
  _layoutGroup->SetPadding(&Padding::top, static_cast<float>(top));
  _layoutGroup->SetPadding(&Padding::bottom, static_cast<float>(bottom));
}

void AFCPositionToScreen::SetValue(const Vector2& position) {
  if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition(position);
  } else {
    // The depth becomes 0, whatever it was before.
    GetObject().SetLocalPosition3D({position, 0});
  }
}

void AFCSizeDeltaToScreen::SetValue(const Vector2& size) {
  // An object without a rectangle is passed over without a log entry.
  if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) rect->SetSizeDelta(size);
}

// Replaces the scale rather than multiplying it, so running again gives the same result.
void AFCScaleToScreen::SetValue(const float& scale) { GetObject().SetLocalScale3D({scale, scale, scale}); }

void AFCListPositionCtrlBoxDensityPerScreen::SetValue(const float& density) {
  if (IsThere(_listPositionCtrl, "_listPositionCtrl", this)) _listPositionCtrl->SetBoxDensity(density);
}

// The factor multiplies what is there, so runs add up: 0.8 applied twice scales to 0.64.
void AFCLibrarySectionScaleToScreen::SetValue(const float& factor) {
  if (!IsThere(_scrollRect, "_scrollRect", this)) return;
  RectTransform& viewport = _scrollRect->GetViewport();
  SceneObject& viewportObject = viewport.GetObject();
  viewportObject.SetLocalScale3D(viewportObject.GetLocalScale3D() * factor);
  const float height = viewport.GetHeight();
  // Moves only the lower offset, by the change in height that the factor makes. With a height of
  // 400 and a factor of 0.8 that is 320 - 400 = -80, which lowers the bottom edge.
  viewport.SetOffsetMin(viewport.GetOffsetMin() + Vector2(0, height * factor - height));
  if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
    // The section's own rectangle changes in height only; its width is passed back as it was.
    rect->SetSizeDelta({rect->GetSizeDelta().x, rect->GetSizeDelta().y * factor});
  }
}

}  // namespace mivo
