/*
 * Gathers the lamps and receivers of a dragged object and updates their areas and light on each
 * move. Lamps go first, so that the receivers are lit with the lamps in their new areas.
 */
#include "game/core/light/movable_light_system_object.h"

#include "game/core/light/light_source.h"
#include "game/core/light/lit_base.h"

namespace game {

void MovableLightSystemObject::SyncComponents() {
  _lightSources = _itemObject->GetComponentsInChildren<LightSource>();
  _litComponents = _itemObject->GetComponentsInChildren<LitBase>();
}

void MovableLightSystemObject::UpdateLightsIfNeeded() {
  for (const Ref<LightSource>& source : _lightSources) {
    // An object may have been destroyed since the last sync.
    if (!source || !source->IsActiveAndEnabled()) continue;
    source->EnsureLightArea(true);
    source->UpdateAreaLights();
  }
  for (const Ref<LitBase>& lit : _litComponents) {
    if (!lit || !lit->IsActiveAndEnabled()) continue;
    lit->EnsureLightArea(true);
    if (lit->ReceivesDynamicLight()) lit->UpdateDynamicLight();
  }
}

}  // namespace game
