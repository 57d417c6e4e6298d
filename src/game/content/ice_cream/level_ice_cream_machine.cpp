/*
 * Turns a tap into a scoop: the machine first hands the spawner a colour and a target, then asks
 * it to spawn. The spawner uses both up on the spawned item, so neither carries over to the next
 * one.
 */
#include "game/content/ice_cream/level_ice_cream_machine.h"

#include "game/content/ice_cream/level_ice_cream_item_handler.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelIceCreamSpawner, LevelSimpleSpawner, _noConeDropArea);
REGISTER_COMPONENT(LevelIceCreamMachine, LevelStationaryItem, _coneDropArea, _spawner, _iceCreamColors);

namespace {
constexpr float kNoColorSquaredLength = 1e-10f;

bool IsSet(Color color) {
  // Alpha counts too: opaque black sums to 1 and is set, while clear sums to 0 and is not.
  return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a >= kNoColorSquaredLength;
}
}  // namespace

void LevelIceCreamMachine::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  if (!_iceCreamColors.empty()) _spawner->SetIceCreamColor(Random::Pick(_iceCreamColors));
  if (const Ref<LevelItem> cone = _coneDropArea->GetFirstChildItem()) {
    if (const Ref<LevelSingleItemDropArea> scoopArea = cone->GetComponentInChildren<LevelSingleItemDropArea>()) {
      // A filled cone ends the tap with no scoop, rather than sending one to the tray.
      if (scoopArea->HasItemsOnSelf()) return;
      _spawner->SetConeDropArea(scoopArea);
    }
  }
  _spawner->SpawnOnClick();
}

void LevelIceCreamSpawner::OnPostSpawn(LevelItem& item) {
  if (IsSet(_currentIceCreamColor)) {
    if (const Ref<LevelIceCreamItemHandler> scoop = item.GetComponent<LevelIceCreamItemHandler>()) {
      scoop->SetBaseSpriteColor(_currentIceCreamColor);
    }
    _currentIceCreamColor = Color::Clear();
  }
  // The exchange empties the target as it reads it, so a later scoop without a cone goes to the
  // tray.
  if (const Ref<LevelDropArea> cone = std::exchange(_currentConeDropArea, nullptr))
    return item.DropOnDropArea(*cone, false);
  item.DropOnDropArea(*_noConeDropArea, false);
}

}  // namespace game
