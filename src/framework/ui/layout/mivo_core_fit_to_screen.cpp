/*
 * Scales its object to fill a given area along one or both axes. An object with a `RectTransform`
 * is fitted to `_screen`; any other is treated as a sprite and fitted to the camera's view.
 */
#include "framework/ui/layout/mivo_core_fit_to_screen.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utils/layout.h"

namespace mivo {

REGISTER_COMPONENT(MivoCoreFitToScreen, Component, _initiateInStart, _effectType, _screen, _keepAspectRatio);

void MivoCoreFitToScreen::OnStart() {
  if (_initiateInStart) Fit();
}

void MivoCoreFitToScreen::Fit() {
  if (!HasComponent<RectTransform>()) return FitSprite();
  // The flags select the axes: X gives true and false, Y false and true, XY both true.
  Utils::FitUIContentToScreen(GetObject(), *_screen, {}, _effectType != EffectType::Y, _effectType != EffectType::X);
}

// The view's upper right corner is half its size away from a camera at the origin: a corner at (9,
// 5) means a view of 18 by 10.
Vector2 MivoCoreFitToScreen::GetViewSize() const { return Camera::GetMain()->ViewportToWorld({1, 1}) * 2.0f; }

void MivoCoreFitToScreen::FitSprite() {
  const Vector2 factors = GetViewSize() / GetComponent<SpriteRenderer>()->GetBounds().GetSize();
  // The larger factor leaves no gap. For a view of 18 by 10 and an unscaled sprite of 6 by 5, the
  // factors are 3 and 2; scaling by 3 gives 18 by 15, which overhangs in height. Without the kept
  // ratio it would be stretched by 3 and 2.
  if (_effectType == EffectType::XY && _keepAspectRatio)
    return GetObject().SetLocalScale(std::max(factors.x, factors.y));
  const Vector2 scale = GetObject().GetLocalScale();
  GetObject().SetLocalScale(
      {_effectType == EffectType::Y ? scale.x : factors.x, _effectType == EffectType::X ? scale.y : factors.y});
}

}  // namespace mivo
