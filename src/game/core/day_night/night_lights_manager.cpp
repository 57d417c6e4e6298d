#include "game/core/day_night/night_lights_manager.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/day_night/background_planet.h"

namespace game {

namespace {

void SetLightState(Ref<SpriteRenderer> light, bool isDay, bool isImmediate) {
  if (!light) return;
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
  if (_lights.empty()) _lights = GetComponentsInChildren<SpriteRenderer>(Include::Inactive);
  SyncLights(true);
  BackgroundPlanet::OnLoadIsDayAction.Add(this, [this] { SyncLights(true); });
  BackgroundPlanet::OnBackgroundPlanetClickAction.Add(this, [this] { SyncLights(false); });
}

void NightLightsManager::ShowAs(bool isDay) {
  for (const Ref<SpriteRenderer>& light : _lights) SetLightState(light, isDay, true);
}

void NightLightsManager::SyncLights(bool isImmediate) {
  for (const Ref<SpriteRenderer>& light : _lights) SetLightState(light, BackgroundPlanet::IsDay(), isImmediate);
}

}  // namespace game
