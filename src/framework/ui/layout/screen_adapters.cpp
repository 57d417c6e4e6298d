/*
 * Sets position, scale, size or spacing from values stored for each shape of screen. The base
 * `ScreenAdapter` decides when to apply them, and `Pick` selects among three by screen type.
 * `UniversalRectTransfromToScreen` holds values for both orientations, while the adapters named
 * for one orientation hold three for that one.
 */
#include "framework/ui/layout/screen_adapters.h"

#include "engine/ui/layout/line_layout.h"

namespace mivo {

REGISTER_COMPONENT(UniversalRectTransfromToScreen, ScreenAdapter, _positionLandscape, _positionWide, _positionVeryWide,
                   _positionPortrait, _positionTall, _positionVeryTall, _scaleLandscape, _scaleWide, _scaleVeryWide,
                   _scalePortrait, _scaleTall, _scaleVeryTall);
// These two add no settings of their own and use the twelve registered for their base.
REGISTER_COMPONENT(UniversalRectTransfromToScreenLandscape, UniversalRectTransfromToScreen);
REGISTER_COMPONENT(UniversalRectTransfromToScreenPortrait, UniversalRectTransfromToScreen);
// Registers no values, because each orientation below names its own three.
REGISTER_COMPONENT(PositionToScreen, ScreenAdapter);
REGISTER_COMPONENT(PositionToLandscapeScreen, PositionToScreen, _tablet, _wide, _veryWide);
REGISTER_COMPONENT(PositionToPortraitScreen, PositionToScreen, _tablet, _tall, _veryTall);
REGISTER_COMPONENT(ScaleToLandscapeScreen, ScreenAdapter, _tablet, _wide, _veryWide);
REGISTER_COMPONENT(ScaleToPortraitScreen, ScreenAdapter, _tablet, _tall, _veryTall);
REGISTER_COMPONENT(SizeDeltaToPortraitScreen, ScreenAdapter, _tablet, _tall, _veryTall);
REGISTER_COMPONENT(LayoutGroupSpacingToScreenPortrait, ScreenAdapter, _spacingPortrait, _spacingTall, _spacingVeryTall);

void UniversalRectTransfromToScreen::Apply() {
  if (Utils::IsLandscape()) {
    // The order of the arguments matters, since `Pick` indexes them by screen type: tablet, long,
    // very long. `_scaleLandscape` is therefore the tablet's value.
    SetScale(Pick(_scaleLandscape, _scaleWide, _scaleVeryWide));
    SetAnchoredPosition(Pick(_positionLandscape, _positionWide, _positionVeryWide));
  } else {
    SetScale(Pick(_scalePortrait, _scaleTall, _scaleVeryTall));
    SetAnchoredPosition(Pick(_positionPortrait, _positionTall, _positionVeryTall));
  }
}

void UniversalRectTransfromToScreen::SetScale(float scale) {
  // A scale of zero or less counts as not set and leaves the object's scale alone. Positions have
  // no such mark: (0, 0) is applied like any other.
  if (scale > 0) GetObject().SetLocalScale(scale);
}

void UniversalRectTransfromToScreen::SetAnchoredPosition(Vector2 position) {
  GetComponent<RectTransform>()->SetAnchoredPosition(position);
}

void PositionToScreen::SetPosition(Vector2 position) {
  // A UI element is placed relative to its anchors. Any other object gets a local position, and
  // its depth is reset to 0.
  if (const auto rect = GetComponent<RectTransform>()) return rect->SetAnchoredPosition(position);
  GetObject().SetLocalPosition3D({position, 0});
}

void SizeDeltaToPortraitScreen::SetSizeDelta(Vector2 sizeDelta) {
  // An object without a `RectTransform` is left as it is.
  if (const auto rect = GetComponent<RectTransform>()) rect->SetSizeDelta(sizeDelta);
}

// Needs a `LineLayout` on the same object.
void LayoutGroupSpacingToScreenPortrait::SetSpacing(float spacing) { GetComponent<LineLayout>()->SetSpacing(spacing); }

}  // namespace mivo
