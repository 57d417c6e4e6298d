/*
 * Decides which things the special drop areas accept. Each CanConsumeItem here also asks its base
 * class, so the base's own limits stay in force, and adds a condition of its own. For most that is
 * the item's type, while the lake hanger compares a setting and the skateboard looks at its own
 * state and its owner's.
 */
#include "game/content/areas/level_special_drop_areas.h"

#include "game/content/cleaning/level_mop.h"
#include "game/content/gachapon/level_gachapon_machine.h"
#include "game/content/lake/level_underwater_chest.h"
#include "game/content/markers/marker_items.h"
#include "game/content/props/level_salver_lid.h"

namespace game {

REGISTER_COMPONENT(LevelLakeHangedItemHandler, Component, _campsiteHangedItemType);
REGISTER_COMPONENT(LevelConeConsumerArea, LevelSingleItemDropArea);
REGISTER_COMPONENT(LevelKeyBoxKeyArea, LevelSingleCenteredItemDropArea);
REGISTER_COMPONENT(LevelBucketDropArea, LevelSingleItemDropArea);
REGISTER_COMPONENT(LevelGachaponMachineCapsuleDropArea, Level1DDropArea);
REGISTER_COMPONENT(LevelLakeHangerArea, LevelSingleItemDropArea, _campsiteHangedItemType);
REGISTER_COMPONENT(LevelSkateboardArea, LevelDropArea);
REGISTER_COMPONENT(LevelDropAllowOverlappingItemsArea, LevelDropArea);

bool LevelConeConsumerArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelIceCreamCone>();
}

bool LevelKeyBoxKeyArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleCenteredItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelUnderwaterChestKey>();
}

bool LevelBucketDropArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelMop>();
}

bool LevelGachaponMachineCapsuleDropArea::CanConsumeItem(LevelItem& item) {
  return Level1DDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelGachaponMachineCapsule>();
}

bool LevelLakeHangerArea::CanConsumeItem(LevelItem& item) {
  if (!LevelSingleItemDropArea::CanConsumeItem(item)) return false;
  // An item without this handler is refused. With it, the two settings must be equal: a hanger set
  // to Paddle takes a paddle and refuses a kayak.
  const Ref<LevelLakeHangedItemHandler> handler = item.GetComponent<LevelLakeHangedItemHandler>();
  return handler && handler->CampsiteHangedItemType() == _campsiteHangedItemType;
}

bool LevelSkateboardArea::CanConsumeItem(LevelItem& item) {
  // Any child object counts as someone on the deck, so a second character is refused while the
  // first is there.
  if (!item.IsCharacter() || GetObject().GetChildCount() > 0 || !LevelDropArea::CanConsumeItem(item)) return false;
  const Ref<LevelItem> owner = GetOwnerEntity().As<LevelItem>();
  // The board itself must be on no character: one that is held or worn takes nobody, and neither
  // does an area whose owner is not a LevelItem.
  return owner && owner->GetMyItemOnCharacterType() == ItemOnCharacterType::None;
}

REGISTER_COMPONENT(LevelSalverLidArea, LevelSingleItemDropArea);

bool LevelSalverLidArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelSalverLid>();
}

}  // namespace game
