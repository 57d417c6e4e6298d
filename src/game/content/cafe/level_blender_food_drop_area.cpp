/*
 * Receives food for the blender and counts the items that are still falling, so that the lid is
 * drawn behind them until the last has landed. Drop areas on the food are switched off on its way
 * in, and may come back on when it is picked up. When the blender starts blending, it calls in
 * here to have the contents disabled, shrunk and destroyed.
 */
#include "game/content/cafe/level_blender_food_drop_area.h"

#include "engine/tween/tween.h"
#include "game/content/cafe/level_spine_blender.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelBlenderFoodDropArea, LevelFoodOnlyDropArea, _blender);

namespace {

constexpr float kShrinkDelaySeconds = 0.25f;
constexpr float kShrinkSeconds = 1;

}  // namespace

void LevelBlenderFoodDropArea::OnLevelPostInit() {
  LevelFoodOnlyDropArea::OnLevelPostInit();
  for (const Ref<LevelDropArea>& area : GetComponentsInChildren<LevelDropArea>(Include::Inactive)) {
    // The search can return this area too, which has to stay enabled to catch food.
    if (area.Get() != this) area->SetEnabled(false);
  }
}

void LevelBlenderFoodDropArea::OnItemBeginDrop(LevelItem& item) {
  LevelFoodOnlyDropArea::OnItemBeginDrop(item);
  ++_itemsCounter;
  _blender->ToggleLidLayer(false);
  DisableDropAreasUnder(item);
}

void LevelBlenderFoodDropArea::DisableDropAreasUnder(LevelItem& item) {
  for (const Ref<LevelDropArea>& area : item.GetComponentsInChildren<LevelDropArea>(Include::Inactive)) {
    area->SetEnabled(false);
    area->ReleaseItems();
  }
}

void LevelBlenderFoodDropArea::OnItemEndDrop(LevelItem& item) {
  LevelFoodOnlyDropArea::OnItemEndDrop(item);
  // With two items falling, the first landing leaves 1 and the lid stays behind; the second brings
  // it back to the front.
  if (--_itemsCounter > 0) return;
  _blender->ToggleLidLayer(true);
  _itemsCounter = 0;
}

void LevelBlenderFoodDropArea::OnItemPickUp(LevelItem& item) {
  LevelFoodOnlyDropArea::OnItemPickUp(item);
  // Items with an orientation handler do not get their drop areas back here.
  if (item.GetOrientationHandler()) return;
  for (const Ref<LevelDropArea>& area : item.GetComponentsInChildren<LevelDropArea>()) area->SetEnabled(true);
}

void LevelBlenderFoodDropArea::OnBlenderBlending() {
  for (const Ref<LevelItem>& item : GetImmediateChildrenItems()) {
    item->SetEnabled(false);
    Tween::Scale(item, 0, kShrinkSeconds).Delay(kShrinkDelaySeconds).OnComplete(this, [item] {
      // This runs 0.25 + 1 = 1.25 seconds after blending starts, and the item may already be gone
      // by then.
      if (item) LevelUtils::DestroyLevelItem(item, false);
    });
  }
}

}  // namespace game
