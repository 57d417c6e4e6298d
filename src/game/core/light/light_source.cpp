/*
 * Puts a lamp among its area's sources while it is active, takes it out when it is not, and
 * relights the area each time. The glow sprite is switched along with it.
 */
#include "game/core/light/light_source.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/light/light_area.h"
#include "game/core/persistence/records/scene_records.h"

namespace game {

namespace {
constexpr float kDynamicGain = 10;
}

REGISTER_COMPONENT(LightSource, LightAreaMember, _color, _radius, _affectSceneIntensity, intensity);

void LightSource::OnCreate() {
  LightAreaMember::OnCreate();
  ShowGlow(IsEnabled());
}

void LightSource::OnActivate() {
  // This returns early when the remembered area still contains the lamp. The second call then
  // leaves and joins that same area, which puts the lamp back among its sources.
  EnsureLightArea(true);
  // Switched off, it had left its area's sources.
  SetLightArea(GetLightArea(), true);
  ShowGlow(true);
}

void LightSource::OnDeactivate() {
  ShowGlow(false);
  const Ref<LightArea> area = GetLightArea();
  if (!area) return;
  // `Leave` is called directly, not through `SetLightArea(nullptr, true)`, so `_lightArea` stays
  // set for the next activation.
  Leave(*area);
  area->SetSceneIntensityDirty();
  area->UpdateAllLights();
}

void LightSource::Join(LightArea& area) { area.Add(*this); }
void LightSource::Leave(LightArea& area) { area.Remove(*this); }

void LightSource::ShowGlow(bool isShown) {
  if (const Ref<SpriteRenderer> glow = GetComponent<SpriteRenderer>()) glow->SetEnabled(isShown);
}

void LightSource::UpdateAreaLights() {
  if (const Ref<LightArea> area = GetLightArea()) area->UpdateAllLights();
}

float LightSource::GetDynamicIntensityAt(Vector2 point) const {
  const float distance = Distance(point, GetPointForDistanceCheck());
  // With radius 4 and intensity 0.5, a point at distance 1 gets (1 - 0.25) * 0.5 * 10 = 3.75. A
  // radius of 0 fails the comparison, so it is never divided by.
  return distance < _radius ? (1 - distance / _radius) * intensity * kDynamicGain : 0;
}

PersistentData LightSource::GetPersistentData() { return PDUtils::AddData({}, LightSourcePD{IsEnabled()}); }

void LightSource::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LightSourcePD>(allData)) SetEnabled(saved->isEnabled);
}

}  // namespace game
