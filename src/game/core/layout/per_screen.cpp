/*
 * Two components choose a value by how wide the screen is and set it on their object, at start or
 * when called. With `_initiateInStart` off, nothing happens until that call.
 */
#include "game/core/layout/per_screen.h"

#include "engine/ui/rect_transform.h"
#include "framework/utils/screen_type.h"

namespace game {

REGISTER_COMPONENT(PositionPerScreen, Component, _initiateInStart, _veryWide, _wide, _ipad);

void PositionPerScreen::OnStart() {
  if (_initiateInStart) Position();
}

void PositionPerScreen::Position() {
  Vector2 position = _ipad;
  if (Utils::IsWideScreen()) position = Utils::IsVeryWideScreen() ? _veryWide : _wide;
  // A `RectTransform` is placed relative to its anchors, any other object in its parent's space
  // with z set to 0.
  if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition(position);
  } else {
    GetObject().SetLocalPosition3D({position, 0});
  }
}

REGISTER_COMPONENT(ScalePerScreen, Component, _initiateInStart, _veryWide, _wide, _ipad);

void ScalePerScreen::OnStart() {
  if (_initiateInStart) Scale();
}

void ScalePerScreen::Scale() {
  float scale = _ipad;
  if (Utils::IsWideScreen() && _wide != 0) scale = _wide;
  // The last match wins. On a screen that passes both tests, a `_wide` of 1.2 and a `_veryWide` of
  // 0 give 1.2.
  if (Utils::IsVeryWideScreen() && _veryWide != 0) scale = _veryWide;
  // When 0 is all that is left, the object keeps its own scale.
  if (scale != 0) GetObject().SetLocalScale(scale);
}

}  // namespace game
