/*
 * Limits an item's sprite to the inside of the mask once it is dropped here or found here at level
 * start, and lifts that limit on pick-up.
 */
#include "game/content/secret_room/level_secret_room_drop_area.h"

#include "engine/render/sprite_renderer.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelSecretRoomDropArea, LevelDropArea);

namespace {

void SetMaskInteraction(LevelItem& item, MaskInteraction interaction) {
  // Items whose renderer is not a SpriteRenderer are left as they are.
  if (const auto sprite = item.GetMyRenderer().As<SpriteRenderer>()) sprite->SetMaskInteraction(interaction);
}

}  // namespace

void LevelSecretRoomDropArea::OnItemEndDrop(LevelItem& item) {
  LevelDropArea::OnItemEndDrop(item);
  SetMaskInteraction(item, MaskInteraction::VisibleInsideMask);
}

void LevelSecretRoomDropArea::OnLevelPostInit() {
  LevelDropArea::OnLevelPostInit();
  for (const Ref<LevelItem>& item : GetImmediateChildrenItems())
    SetMaskInteraction(*item, MaskInteraction::VisibleInsideMask);
}

void LevelSecretRoomDropArea::OnItemPickUp(LevelItem& item) {
  LevelDropArea::OnItemPickUp(item);
  // Otherwise a carried item would disappear wherever it leaves the mask.
  SetMaskInteraction(item, MaskInteraction::None);
}

}  // namespace game
