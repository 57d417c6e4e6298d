/*
 * Makes sure that a scene has an area, puts the members into theirs, and passes lighting updates
 * on to the areas.
 */
#include "game/core/light/light_manager.h"

#include "engine/ui/rect_transform.h"
#include "game/core/light/light_area.h"
#include "game/core/light/light_area_member.h"

namespace game {

namespace {
constexpr Vector2 kWholeScene{1000, 1000};
}

REGISTER_COMPONENT(LightManager, Component, _skyLightIntensity);

void LightManager::Init() {
  if (LightArea::List.empty()) {
    GetObject().GetOrAddComponent<RectTransform>().SetSize(kWholeScene);
    GetObject().AddComponent<LightArea>();
  }
  // No relighting for each member here, since the next call lights every area once.
  for (const Ref<LightAreaMember>& member : LightAreaMember::List) member->EnsureLightArea(false);
  UpdateAllLights();
  // Set before the event, because `LitBase::RefreshAppearance` does nothing until then and a
  // listener may call it.
  _didInit = true;
  OnPostInitAction();
}

void LightManager::UpdateAllLights() {
  for (const Ref<LightArea>& area : LightArea::List) area->UpdateAllLights();
}

void LightManager::SetCurrentSkyLightIntensity(float intensity) {
  _currentSkyLightIntensity = intensity;
  for (const Ref<LightArea>& area : LightArea::List) area->SetSceneIntensityDirty();
}

void LightManager::ApplyPendingUpdates() {
  for (const Ref<LightArea>& area : LightArea::List) area->ApplyPendingUpdates();
}

}  // namespace game
