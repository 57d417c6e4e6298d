/*
 * Moves a member from one area to another. `EnsureLightArea` picks the area, and `SetLightArea`
 * carries out the change through the subclass's `Leave` and `Join`.
 */
#include "game/core/light/light_area_member.h"

#include "game/core/light/light_area.h"

namespace game {

namespace {

void Relight(LightArea& area) {
  area.SetSceneIntensityDirty();
  area.UpdateAllLights();
}

}  // namespace

REGISTER_COMPONENT(LightAreaMember, Component);

bool LightAreaMember::IsInsideLightArea(const LightArea& area) const {
  return area.GetBounds().Contains(GetPointForDistanceCheck());
}

void LightAreaMember::EnsureLightArea(bool updateLights) {
  if (!IsActiveAndEnabled()) return SetLightArea(nullptr, updateLights);
  if (_lightArea && IsInsideLightArea(*_lightArea)) return;
  // The first area in the list wins where several overlap. If none contains the point, the member
  // stays with the area that it had.
  for (const Ref<LightArea>& area : LightArea::List) {
    if (IsInsideLightArea(*area)) return SetLightArea(area, updateLights);
  }
}

void LightAreaMember::SetLightArea(Ref<LightArea> area, bool updateLights) {
  if (_lightArea) {
    // Leaving comes before the relight, so that the old area is lit without this member.
    Leave(*_lightArea);
    if (updateLights) Relight(*_lightArea);
  }
  _lightArea = area;
  if (_lightArea) {
    Join(*_lightArea);
    if (updateLights) Relight(*_lightArea);
  }
}

}  // namespace game
