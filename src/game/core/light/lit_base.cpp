/*
 * Holds the two parts of a receiver's light, the area's brightness and the lamps' colour, and has
 * the subclass apply both whenever either is set. The receiver asks its area for an update, and
 * the results come in through `SetSceneLight` and `SetDynamicLight`.
 */
#include "game/core/light/lit_base.h"

#include "engine/render/renderer.h"
#include "game/core/light/light_area.h"
#include "game/core/light/light_manager.h"

namespace game {

REGISTER_COMPONENT(LitBase, LightAreaMember, _receiveDynamicLight, SetEnabled);

void LitBase::OnActivate() {
  EnsureLightArea(true);
  RefreshAppearance();
}

void LitBase::OnVisible() {
  // Catches up on an update put off by `PostponeDynamicLight`. The flag is cleared even if the
  // receiver takes no lamps, so the request is dropped then.
  if (std::exchange(_isDynamicDirty, false) && _receiveDynamicLight) UpdateDynamicLight();
}

void LitBase::Join(LightArea& area) { area.Add(*this); }
void LitBase::Leave(LightArea& area) { area.Remove(*this); }

void LitBase::SetEnabled(bool isEnabled) {
  Component::SetEnabled(isEnabled);
  if (!isEnabled) ShowTrueColors();
}

void LitBase::RefreshAppearance() {
  const Ref<LightArea> area = GetLightArea();
  // A call before `LightManager::Init` is done can be dropped, as that lights all the areas
  // itself.
  if (!area || !LightManager::Instance || !LightManager::Instance->DidInit()) return;
  area->UpdateSceneLightOnLit(*this);
  if (_receiveDynamicLight) UpdateDynamicLight();
  // Once more after the frame, for a caller that goes on changing it.
  area->UpdateSceneLights();
}

void LitBase::UpdateDynamicLight() {
  if (const Ref<LightArea> area = GetLightArea()) area->UpdateDynamicLightOnLit(*this);
}

Renderer& LitBase::GetRenderer() const {
  // Looked up on first use and then kept. The object must have a renderer, since the result is
  // dereferenced unchecked.
  if (!_renderer) _renderer = GetComponent<Renderer>();
  return *_renderer;
}

bool LitBase::IsVisible() const { return GetRenderer().IsVisible(); }

Vector2 LitBase::GetPointForDistanceCheck() const { return GetRenderer().GetBounds().center; }

void LitBase::SetSceneLight(float intensity) {
  _intensity = intensity;
  ApplyIntensity();
}

void LitBase::SetDynamicLight(Color light) {
  _dynamicLight = light;
  ApplyIntensity();
}

// A channel of 0.8 at intensity 0.6 with 0.5 from lamps gives 0.48 + 0.5 = 0.98.
// `IlluminateCapped` brings that back to 0.8.
Color LitBase::Illuminate(Color color) const { return (color * _intensity + _dynamicLight).WithAlpha(color.a); }

Color LitBase::IlluminateCapped(Color color) const {
  const Color lit = Illuminate(color);
  return {std::min(lit.r, color.r), std::min(lit.g, color.g), std::min(lit.b, color.b), color.a};
}

}  // namespace game
