/*
 * Two drop areas that add tag-based exceptions to a single-item food area. Each overrides which
 * items it accepts and where they land, and hands other items to the base class.
 */
#include "game/content/ice_cream/level_ice_cream_drop_areas.h"

#include "game/level/items/level_item.h"
#include "game/level/tags/level_tags.h"

namespace game {

REGISTER_COMPONENT(LevelIceCreamConeDropArea, LevelSingleItemFoodOnlyDropArea);
REGISTER_COMPONENT(LevelPopcornCupDropArea, LevelSingleItemFoodOnlyDropArea);

namespace {

bool IsTaggedExactly(const LevelItem& item, LevelTagType tag) {
  // An item without a tag handler matches no tag.
  const Ref<LevelTagHandler> tags = item.GetComponent<LevelTagHandler>();
  return tags && LevelTagUtils::PerformTest(LevelTagTestType::Equal, {tag}, tags->GetTags());
}

}  // namespace

bool LevelIceCreamConeDropArea::CanConsumeItem(LevelItem& item) {
  // Refused here before the base class is asked, so its answer cannot let such an item in.
  return !IsTaggedExactly(item, LevelTagType::SpecialIceCreamCone) &&
         LevelSingleItemFoodOnlyDropArea::CanConsumeItem(item);
}

Vector2 LevelIceCreamConeDropArea::GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) {
  // The drop point is ignored: with the area at y 1, the cone lands at y 0.715.
  if (IsTaggedExactly(item, LevelTagType::IceCreamCone)) return GetObject().GetPosition() - Vector2(0, CONE_DEPTH);
  return LevelSingleItemFoodOnlyDropArea::GetProperPositionToDropOnFromPosition(fromPosition, item);
}

bool LevelPopcornCupDropArea::CanConsumeItem(LevelItem& item) {
  // Must come first, because the tag match below accepts a cup without asking the base class.
  if (GetObject().GetChildCount() > 0) return false;
  return IsTaggedExactly(item, LevelTagType::PopcornCup) || LevelSingleItemFoodOnlyDropArea::CanConsumeItem(item);
}

Vector2 LevelPopcornCupDropArea::GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) {
  if (IsTaggedExactly(item, LevelTagType::PopcornCup)) return GetObject().GetPosition() + CUP_OFFSET;
  return LevelSingleItemFoodOnlyDropArea::GetProperPositionToDropOnFromPosition(fromPosition, item);
}

}  // namespace game
