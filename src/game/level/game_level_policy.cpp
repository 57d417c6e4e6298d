/*
 * Decides by the size and kind of an item how far it is lifted while dragged and how picking it up
 * sounds.
 */
#include "game/level/game_level_policy.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/level/areas/drop/level_container_area.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {
constexpr float kShortItemHeight = 2;
constexpr float kShortItemLift = 0.35f;
constexpr float kSmallItemArea = 1;
constexpr float kMidItemArea = 2;
}  // namespace

Vector2 WenzoGameLevelUtils::GetLevelItemDragOffset(LevelItem& item) {
  const auto renderer = item.GetMyRenderer().As<SpriteRenderer>();
  // The limit is exclusive: a height of 1.9 is lifted by 0.35, a height of 2 not at all.
  const bool isShort = renderer && renderer->GetSprite() && item.GetSpriteLocalBounds().GetSize().y < kShortItemHeight;
  return {0, isShort ? kShortItemLift : 0};
}

std::string WenzoGameLevelUtils::GetLevelItemPickUpSoundName(LevelItem& item) {
  if (dynamic_cast<LevelClothingItem*>(&item)) return "Pick_Soft_Item";
  const Vector2 size = item.GetSpriteLocalBounds().GetSize();
  const float area = size.x * size.y;
  // Comes before the container test, so a tiny container sounds small. Beyond that, 1.5 by 1 is a
  // mid item and 2 by 1.5 a big one.
  if (area <= kSmallItemArea) return "Pick_Small_Item";
  if (item.MyAreas.size() >= 2 && item.GetFirstArea<LevelContainerArea>()) return "Pick_Contain_Item";
  return area > kMidItemArea ? "Pick_Big_Item" : "Pick_Mid_Item";
}

}  // namespace game
