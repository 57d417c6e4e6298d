/*
 * Shows its sprites and pictures by night and hides them by day, through their alpha alone. It
 * snaps when the time of day is loaded and fades along with the planet after a tap.
 */
#include "game/core/day_night/night_lights_manager.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/core/day_night/background_planet.h"

namespace game {

namespace {

template <class Light>
void SetLightState(Ref<Light> light, bool isDay, bool isImmediate) {
  if (!light) return;
  // A fade still running would otherwise overwrite the new state.
  Tween::CancelAll(light);
  const float alpha = isDay ? 0 : 1;
  if (isImmediate) {
    light->SetColor(Color::White().WithAlpha(alpha));
  } else {
    Tween::Fade(light, alpha, BackgroundPlanet::ANIMATION_DURATION);
  }
}

}  // namespace

REGISTER_COMPONENT(NightLightsManager, Component, _lights);

void NightLightsManager::OnCreate() {
  // Children are gathered only when no lights are set, and inactive ones count too.
  if (_lights.empty()) {
    _lights = GetComponentsInChildren<SpriteRenderer>(Include::Inactive);
    _pictures = GetComponentsInChildren<Graphic>(Include::Inactive);
  }
  // The time of day may have been loaded before this was created, and then its event has passed.
  SyncLights(true);
  BackgroundPlanet::OnLoadIsDayAction.Add(this, [this] { SyncLights(true); });
  BackgroundPlanet::OnBackgroundPlanetClickAction.Add(this, [this] { SyncLights(false); });
}

// Follows the argument instead of `IsDay`, so a scene can be shown in the other state without
// switching it.
void NightLightsManager::ShowAs(bool isDay) {
  for (const Ref<SpriteRenderer>& light : _lights) SetLightState(light, isDay, true);
  for (const Ref<Graphic>& picture : _pictures) SetLightState(picture, isDay, true);
}

void NightLightsManager::SyncLights(bool isImmediate) {
  for (const Ref<SpriteRenderer>& light : _lights) SetLightState(light, BackgroundPlanet::IsDay(), isImmediate);
  for (const Ref<Graphic>& picture : _pictures) SetLightState(picture, BackgroundPlanet::IsDay(), isImmediate);
}

}  // namespace game
