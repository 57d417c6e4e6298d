/*
 * Holds the light sources and receivers of one area and works out what each receiver gets.
 * Requests only set flags, which `ApplyPendingUpdates` turns into one pass over the receivers.
 * Scene light is a single value for the area, while dynamic light is computed for each receiver at
 * its own point. The scene value is cached until `SetSceneIntensityDirty`, so a change to it needs
 * that call as well as an update request.
 */
#include "game/core/light/light_area.h"

#include "engine/ui/rect_transform.h"
#include "game/core/light/light_manager.h"
#include "game/core/light/light_source.h"
#include "game/core/light/lit_base.h"

namespace game {

REGISTER_COMPONENT(LightArea, Component);

void LightArea::OnCreate() {
  _bounds = GetComponent<RectTransform>()->GetWorldBounds();
  List.emplace_back(this);
}

void LightArea::Add(LightSource& source) { _lightSources.Add(source); }
void LightArea::Remove(LightSource& source) { _lightSources.Remove(source); }
void LightArea::Add(LitBase& lit) { _lits.insert(lit); }
void LightArea::Remove(LitBase& lit) { _lits.erase(lit); }

void LightArea::ApplyPendingUpdates() {
  // Both flags are cleared before the loop, so a request made while receivers are being lit is
  // kept for the next call.
  const bool updateScene = std::exchange(_shouldUpdateSceneLights, false);
  const bool updateDynamic = std::exchange(_shouldUpdateDynamicLights, false);
  if (!updateScene && !updateDynamic) return;
  for (const Ref<LitBase>& lit : _lits) {
    Guarded(lit, [&] {
      if (updateScene) UpdateSceneLightOnLit(*lit);
      if (updateDynamic && lit->ReceivesDynamicLight()) UpdateDynamicLightOnLit(*lit);
    });
  }
}

float LightArea::GetCurrentSceneLightIntensity() {
  if (_sceneLightIntensity) return *_sceneLightIntensity;
  float sum = LightManager::LOWEST_LIGHT_INTENSITY;
  for (const Ref<LightSource>& source : _lightSources) {
    if (source->AffectsSceneIntensity()) sum += source->GetIntensity();
  }
  if (LightManager::Instance) sum += LightManager::Instance->GetCurrentSkyLightIntensity();
  // The cap applies to the total with the sky included, so a sum of 1.3 is stored as 1.
  return _sceneLightIntensity.emplace(std::min(sum, 1.0f));
}

void LightArea::UpdateSceneLightOnLit(LitBase& lit) { lit.SetSceneLight(GetCurrentSceneLightIntensity()); }

void LightArea::UpdateDynamicLightOnLit(LitBase& lit) const {
  if (!lit.IsVisible()) return lit.PostponeDynamicLight();
  const Vector2 point = lit.GetPointForDistanceCheck();
  float intensity = 0;
  Color colorSum;
  float count = 0;
  for (const Ref<LightSource>& source : _lightSources) {
    const float contribution = source->GetDynamicIntensityAt(point);
    // A source out of reach must not be counted, or its colour would enter the average below.
    if (contribution <= 0) continue;
    intensity += contribution;
    colorSum = colorSum + source->GetColor();
    ++count;
  }
  // This is the plain average of the colours times the summed intensity. Contributions of 0.5 and
  // 0.3 multiply the colour sum by 0.4, which is the average colour times 0.8. With no source in
  // reach, the clear colour replaces any earlier light.
  lit.SetDynamicLight(count > 0 ? colorSum * (intensity / count) : Color::Clear());
}

}  // namespace game
