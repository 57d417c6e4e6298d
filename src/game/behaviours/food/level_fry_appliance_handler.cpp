/*
 * Starts and stops cooking and the sizzle as the carrier and its contents move. A drop into it or
 * its own landing on a fry area leads to TryFry, and a pick-up or the start of a drag leads to
 * StopFry. The area's switch is read when TryFry runs, so an area turned on later needs another
 * call.
 */
#include "game/behaviours/food/level_fry_appliance_handler.h"

#include "engine/particles/particle_system.h"
#include "game/behaviours/food/level_cookable_item_handler.h"
#include "game/level/areas/special/level_fry_area.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelFryApplianceHandler, LevelItemDropAreaHandler, _particleSystem);

namespace {
constexpr float kFryingSeconds = 1;
}

void LevelFryApplianceHandler::OnLevelPostInit() {
  LevelItemDropAreaHandler::OnLevelPostInit();
  // Nothing lands at level start, so the parent's area is passed in as if it had. The base call
  // comes first because TryFry reads the list it fills.
  if (const auto parent = GetObject().GetParent()) OnEndLand(parent->GetComponent<LevelDropArea>());
}

void LevelFryApplianceHandler::OnBeginDrag() {
  _currentFryArea = nullptr;
  StopFry();
}

void LevelFryApplianceHandler::OnEndLand(Ref<LevelDropArea> area) {
  _currentFryArea = area.As<LevelFryArea>();
  _currentFryArea ? TryFry() : StopFry();
}

void LevelFryApplianceHandler::TryFry() {
  const std::vector<Ref<LevelItem>>& items = GetItemsInsideDropArea();
  if (items.empty() || !_currentFryArea || !_currentFryArea->IsOn()) return;
  _particleSystem->SetEmissionEnabled(true);
  const auto food = items.front()->GetComponent<LevelCookableItemHandler>();
  // A second drop 0.6 s in restarts the wait, so the first item is cooked at 1.6 s.
  if (food && !food->IsCooked()) RestartRoutine(_fryCoroutine, Fry(food));
}

void LevelFryApplianceHandler::StopFry() {
  _fryCoroutine.Stop();
  _particleSystem->SetEmissionEnabled(false);
}

Routine LevelFryApplianceHandler::Fry(Ref<LevelCookableItemHandler> food) {
  co_await Seconds(kFryingSeconds);
  // The item may be gone after the wait, so the reference is tested again.
  if (food) food->SetCooked();
}

}  // namespace game
