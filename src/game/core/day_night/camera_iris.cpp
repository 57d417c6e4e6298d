/*
 * Tints a sprite for day or night, at once in `Init` and gradually after a tap on the planet.
 */
#include "game/core/day_night/camera_iris.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/day_night/background_planet.h"

namespace game {

REGISTER_COMPONENT(CameraIris, Component, _spriteRenderer, _dayColor, _nightColor);

void CameraIris::OnCreate() {
  if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
  BackgroundPlanet::OnBackgroundPlanetClickAction.Add(this, [this] {
    // Ends the tint of an earlier tap. The target is already the new one, as `IsDay` changes
    // before this event.
    Tween::CancelAll(_spriteRenderer);
    Tween::Tint(_spriteRenderer, GetTargetColor(), BackgroundPlanet::ANIMATION_DURATION);
  });
}

void CameraIris::Init() { _spriteRenderer->SetColor(GetTargetColor()); }

Color CameraIris::GetTargetColor() const { return BackgroundPlanet::IsDay() ? _dayColor : _nightColor; }

}  // namespace game
