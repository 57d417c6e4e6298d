/*
 * Runs a timed cooking routine whenever the door shuts on uncooked food, and stops it when the
 * door opens. Door changes also switch the light and the particles, whereas the check after the
 * level's init starts only the cooking. One routine handle is shared, so at most one batch is
 * pending.
 */
#include "game/content/kitchen/level_oven.h"

#include "engine/particles/particle_system.h"
#include "game/behaviours/containers/level_simple_transparent_container.h"
#include "game/behaviours/doors/level_door.h"
#include "game/behaviours/food/level_cookable_item_handler.h"
#include "game/core/sound/play_sound.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelOven, Component, _container, _insideLight, _particleSystems);

void LevelOven::OnCreate() {
  _container->OnDoorChangeStateAction.Add(this, &LevelOven::OnDoorStateChange);
  LevelManager::OnPostInitAction.Add(this, &LevelOven::OnLevelPostInit);
}

void LevelOven::OnLevelPostInit() {
  // Raw food that was saved in a shut oven is cooked soon after the visit begins; the glow waits for the next shut.
  if (!_container->GetDoor()->IsOpen()) TryCook();
}

void LevelOven::OnDoorStateChange(const std::vector<Ref<LevelItem>>& items, bool isOpen) {
  if (isOpen) {
    // Food taken out before its second is up stays raw.
    StopCook();
    ParticleSystemsSetActive(false);
    ShowInsideLight(false);
    return;
  }
  TryCook();
  // Depends on there being items, not on their being raw: cooked food glows too, but starts no
  // routine.
  if (!items.empty()) ParticleSystemsSetActive(true);
  ShowInsideLight(!items.empty());
}

void LevelOven::TryCook() {
  const SceneObject& inside = _container->GetInsideDropArea()->GetObject();
  if (inside.GetChildCount() == 0) return;
  std::vector<Ref<LevelCookableItemHandler>> raw;
  for (const Ref<LevelCookableItemHandler>& cookable :
       inside.GetComponentsInChildren<LevelCookableItemHandler>(Include::Inactive)) {
    // Food already cooked is left out, so shutting the door on it again plays no ready sound.
    if (!cookable->IsCooked()) raw.push_back(cookable);
  }
  if (raw.empty()) return;
  // A repeated call replaces the pending batch and starts the full wait again.
  StopCook();
  _cookCoroutine = StartRoutine(Cook(std::move(raw)));
}

void LevelOven::StopCook() { _cookCoroutine.Stop(); }

// Takes the list by value, so that the routine owns it across the wait, after TryCook has
// returned.
Routine LevelOven::Cook(std::vector<Ref<LevelCookableItemHandler>> cookables) {
  co_await Seconds(COOK_SECONDS);
  const SceneObject& inside = _container->GetInsideDropArea()->GetObject();
  for (const Ref<LevelCookableItemHandler>& cookable : cookables) {
    // During the wait an item may have been destroyed or moved elsewhere; only those still inside
    // are cooked.
    if (cookable && cookable->GetObject().IsChildOf(inside)) cookable->SetCooked();
  }
  // Sounds once for the batch, not once per item.
  PlaySoundThrough(nullptr, READY_SOUND);
}

void LevelOven::ParticleSystemsSetActive(bool isActive) {
  for (const Ref<ParticleSystem>& particles : _particleSystems) {
    // Empty entries in the list are skipped.
    if (particles) particles->SetEmissionEnabled(isActive);
  }
}

void LevelOven::ShowInsideLight(bool isShown) {
  if (_insideLight) _insideLight->SetActive(isShown);
}

}  // namespace game
