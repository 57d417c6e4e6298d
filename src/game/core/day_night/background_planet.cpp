/*
 * Holds the time of day that the scene shows and switches it on a tap. `Init` places the body,
 * loads the stored state and applies it to sky, body and light. A tap stores the new state first,
 * then starts the animations and raises the events, so whoever reads `IsDay` from there on gets
 * the new value.
 */
#include "game/core/day_night/background_planet.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/stored_settings.h"
#include "engine/tween/tween.h"
#include "game/core/camera/game_camera.h"
#include "game/core/day_night/background_planet_clickable_area.h"
#include "game/core/day_night/background_sky.h"
#include "game/core/day_night/night_lights_manager.h"
#include "game/core/light/light_manager.h"
#include "game/core/utils/view.h"

namespace game {

namespace {

constexpr std::string_view kIsDayKey = "Tavro_IsDay";
constexpr float kRightHorizon = 0;
constexpr float kZenith = kPi / 2;
constexpr float kLeftHorizon = kPi;

void UpdateLights(bool toDay, float progress) {
  const Ref<LightManager> lights = LightManager::Instance;
  if (!lights) return;
  // By day the sky light grows from nothing to its full strength, and by night it fades the other
  // way. A progress of 1 is the finished state.
  lights->SetCurrentSkyLightIntensity(lights->GetSkyLightIntensity() * (toDay ? progress : 1 - progress));
  lights->UpdateAllLights();
}

}  // namespace

REGISTER_COMPONENT(BackgroundPlanet, StationaryInteractableItem, _sun, _moon, _sky, _xPadding, _keepsPlace, _window);

void BackgroundPlanet::SetIsDay(bool isDay) {
  _isDay = isDay;
  StoredSettings::SetInt(kIsDayKey, isDay ? 1 : 0);
}

void BackgroundPlanet::LoadIsDay() {
  // Counts as day until something has been stored.
  _isDay = StoredSettings::GetInt(kIsDayKey, 1) == 1;
  OnLoadIsDayAction();
}

void BackgroundPlanet::Init() {
  const float width = WenzoUtils::GetViewWidth();
  const float leftEdge = Camera::GetMain()->GetObject().GetPosition().x - width / 2;
  // In a view 20 wide around x = 0, a padding of 2 gives -10 + 1.4 + 2 = -6.6, and one of -3 gives
  // -10 + 1.4 + 17 = 8.4.
  if (!_keepsPlace) GetObject().SetX(leftEdge + SUN_WIDTH + (_xPadding < 0 ? width + _xPadding : _xPadding));
  // Taken after the placing, as this is the top of the arc that every change swings around.
  _startPosition = GetObject().GetLocalPosition();
  if (_window) {
    FollowView();
    GameCamera::Current->OnChangePositionAction.Add(this, [this](Vector2) { FollowView(); });
  }

  LoadIsDay();
  _sky->SnapToAppearance(IsDay());
  SyncAppearance();
  UpdateLights(IsDay(), 1);
}

void BackgroundPlanet::OnPointerClick(const PointerEvent& event) {
  if (!BackgroundPlanetClickableArea::AnyContains(Camera::GetMain()->ScreenToWorld(event.position))) return;
  const bool toDay = !IsDay();
  SetIsDay(toDay);
  Animate(toDay, ANIMATION_DURATION);
  _sky->Animate(toDay, ANIMATION_DURATION);
  OnClickAction(toDay);
  OnBackgroundPlanetClickAction();
}

void BackgroundPlanet::ShowAs(bool isDay) {
  _sun->SetActive(isDay);
  _moon->SetActive(!isDay);
  _sky->SnapToAppearance(isDay);
  UpdateLights(isDay, 1);
  for (const Ref<NightLightsManager>& lights : Scenes::FindAll<NightLightsManager>(Include::Inactive))
    lights->ShowAs(isDay);
  if (LightManager::Instance) LightManager::Instance->ApplyPendingUpdates();
}

void BackgroundPlanet::SyncAppearance() {
  _sun->SetActive(IsDay());
  _moon->SetActive(!IsDay());
}

void BackgroundPlanet::FollowView() {
  const float x = _window->GetPosition().x - GetObject().GetParent()->GetPosition().x;
  // Moves the body by as much as the arc's middle moves. With the middle at 3 and the window now
  // at 5, a body at 4 goes to 6. A running change picks up the new middle from `_startPosition`.
  GetObject().SetLocalX(GetObject().GetLocalPosition().x + x - _startPosition.x);
  _startPosition.x = x;
}

void BackgroundPlanet::Animate(bool toDay, float duration) {
  const auto travel = [this, toDay, duration](float fromAngle, float toAngle, float progressBefore) {
    return Tween::Value(this, 0, 1, duration / 2).OnUpdate(this, [=, this](float t) {
      UpdateLights(toDay, progressBefore + t / 2);
      GetObject().SetLocalPosition(GetPositionForAngle(fromAngle, toAngle, t));
    });
  };
  // Each half covers half of the light's progress. The bodies swap at the horizon, between the
  // halves, and `SyncAppearance` relies on the new state being set already.
  travel(kZenith, kRightHorizon, 0).OnComplete(this, [this, travel] {
    SyncAppearance();
    travel(kLeftHorizon, kZenith, 0.5f);
  });
}

Vector2 BackgroundPlanet::GetPositionForAngle(float fromAngle, float toAngle, float t) const {
  const float angle = Lerp(fromAngle, toAngle, t);
  const float radius = _startPosition.y;
  // The arc is twice as wide as a circle's. With the top at (1, 3), the right horizon is at (7, 0)
  // and the left at (-5, 0).
  return {_startPosition.x + 2 * radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace game
