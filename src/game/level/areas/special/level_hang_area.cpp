/*
 * Links the hook at post-init with an item that already hangs below it, and drops the hung item on
 * request. The link has two ends, currentItem here and currentArea in the handler, and adopting
 * sets both.
 */
#include "game/level/areas/special/level_hang_area.h"

#include "game/behaviours/hanging/level_hang_handler.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelHangArea, LevelConsumerAreaBase);

void LevelHangArea::OnCreate() {
  LevelConsumerAreaBase::OnCreate();
  LevelManager::OnPostInitAction.Add(this, &LevelHangArea::AdoptHangingItem);
}

void LevelHangArea::AdoptHangingItem() {
  currentItem = GetComponentInChildren<LevelHangHandler>();
  if (!currentItem) return;
  currentItem->currentArea = this;
  if (const auto orientation = currentItem->GetComponent<LevelItemOrientationHandler>()) {
    orientation->SetOrientation(orientation->GetOrientationWhileDragging(), true);
    orientation->OnHangOnArea();
  }
}

void LevelHangArea::ReleaseHangableItemIfNeeded() {
  // The exchange empties currentItem before the drop begins, so a second call finds nothing to
  // release.
  if (const auto hung = std::exchange(currentItem, nullptr)) hung->GetComponent<LevelItem>()->PerformBasicDrop(true);
}

}  // namespace game
