/*
 * Fits elements to the actual screen: one class scales a rectangle to cover it, one swaps between
 * two positions as the device is turned, and one scales particle gravity with the screen's height.
 * The first and the last act at their configured moment, whereas the position adapter applies
 * itself at creation and then follows orientation events.
 */
#include "features/kit/layout/afc_screen_fit_adapters.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "framework/screens/screen_orientation_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type.h"

namespace mivo {

REGISTER_COMPONENT(AFCFitToScreen, AFCMessageDrivenHandlerBase, _effectType, _screen);
REGISTER_COMPONENT(AFCVeryLongScreenPositionToOrientationChangeDirection, Component, _normal, _reverse);
REGISTER_COMPONENT(AFCParticleSystemGravityFixPerScreen, AFCMessageDrivenHandlerBase);

void AFCFitToScreen::PerformAction() {
  if (!_screen) {
    // The search starts at the parent, so a canvas on this very object is not taken as the screen.
    // What is found stays in `_screen` for later runs.
    if (const Ref<Canvas> canvas =
            GetObject().GetParent() ? GetObject().GetParent()->GetComponentInParent<Canvas>() : Ref<Canvas>()) {
      _screen = canvas->GetRectTransform();
    }
  }
  const Ref<RectTransform> own = GetComponent<RectTransform>();
  if (!_screen || !own) return Utils::SystemLogError("rectTransform is null!", this);
  const Vector2 screen = _screen->GetSize();
  const Vector2 size = own->GetSize();
  float scale = 1;
  // A screen of 1000 x 500 and an element of 400 x 250 give 500 / 250 = 2 here.
  if (_effectType == EffectType::XY || _effectType == EffectType::Y) scale = screen.y / size.y;
  // Compares the width as scaled so far. In the same example 800 falls short of 1000, so the scale
  // becomes 2 * 1000 / 800 = 2.5. With `X` alone the scale starts at 1, so an element already wide
  // enough keeps 1.
  if ((_effectType == EffectType::XY || _effectType == EffectType::X) && screen.x > scale * size.x) {
    scale *= screen.x / (scale * size.x);
  }
  // An element of no size cannot be fitted.
  if (!std::isfinite(scale)) return Utils::SystemLogError("rectTransform has no size!", this);
  GetObject().SetLocalScale3D({scale, scale, scale});
}

Vector2 AFCVeryLongScreenPositionToOrientationChangeDirection::GetDifferenceBetweenNormalAndReverse() const {
  return Abs(_normal - _reverse);
}

void AFCVeryLongScreenPositionToOrientationChangeDirection::OnCreate() {
  // Other shapes return before subscribing, so their element stays where the template put it.
  if (Utils::GetUScreenType() != UScreenType::VeryLong) return;
  // Sets the position for the way the device is held now; the subscription below handles later
  // turns.
  ApplyFor(Orientation::GetDevice());
  ScreenOrientationManager::OnOrientationChange.Add(this,
                                                    &AFCVeryLongScreenPositionToOrientationChangeDirection::ApplyFor);
}

void AFCVeryLongScreenPositionToOrientationChangeDirection::ApplyFor(DeviceOrientation held) {
  const bool isReversed = held == DeviceOrientation::LandscapeRight || held == DeviceOrientation::PortraitUpsideDown;
  const Vector2 position = isReversed ? _reverse : _normal;
  if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition(position);
  } else {
    GetObject().SetLocalPosition3D({position, 0});
  }
}

void AFCParticleSystemGravityFixPerScreen::PerformAction() {
  const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
  if (!particles) return Utils::SystemLogError("particleSystem is null!", this);
  const float height = static_cast<float>(Screen::GetHeight());
  // A portrait screen 1024 high gives 1024 / 2048 = 0.5 and halves the gravity; a landscape one
  // 1536 high gives 1.5.
  particles->GetSettings().gravity *= height / (Utils::IsPortrait() ? kPortraitHeight : kLandscapeHeight);
}

}  // namespace mivo
