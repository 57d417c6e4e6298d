/*
 * Makes the end of a rod's line a drop area for a single bait. Whether an item may hang here is
 * decided by its bait component, and a bait's landing place is worked out from its own hang point,
 * not from where it was let go.
 */
#include "game/content/fishing/level_fishing_rod_bait_area.h"

#include "game/content/fishing/level_fishing_rod_bait.h"

namespace game {

REGISTER_COMPONENT(LevelFishingRodBaitArea, LevelDropArea);

bool LevelFishingRodBaitArea::CanConsumeItem(LevelItem& item) {
  // A child of any kind occupies the line, so a second bait is refused until the first is taken
  // off.
  return LevelDropArea::CanConsumeItem(item) && GetObject().GetChildCount() == 0 &&
         item.GetComponent<LevelFishingRodBait>();
}

Vector2 LevelFishingRodBaitArea::GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) {
  const auto bait = item.GetComponent<LevelFishingRodBait>();
  // An item without the bait component gets its own position back unchanged.
  return bait ? GetBaitDropPosition(*bait) : fromPosition;
}

// Uses the same calculation as the full position above, so that both agree on x. The optional last
// argument plays no part.
float LevelFishingRodBaitArea::GetXPositionOnDropArea(float fromXPosition, LevelItem& item, std::optional<float>) {
  const auto bait = item.GetComponent<LevelFishingRodBait>();
  return bait ? GetBaitDropPosition(*bait).x : fromXPosition;
}

Vector2 LevelFishingRodBaitArea::GetBaitDropPosition(const LevelFishingRodBait& bait) {
  return bait.GetHandPoint().GetPosition() + bait.GetLocalBaitPositionInBaitArea();
}

}  // namespace game
