#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

class LevelFishingRodBait;

/// The end of a fishing rod's line: it takes one bait, which hangs from its hook point.
class LevelFishingRodBaitArea : public LevelDropArea {
  ENGINE_TYPE(LevelFishingRodBaitArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
  Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) override;
  float GetXPositionOnDropArea(float fromXPosition, LevelItem& item, std::optional<float> y = {}) override;

  /// Where the bait's own position lies when its hang point meets the line.
  static Vector2 GetBaitDropPosition(const LevelFishingRodBait& bait);
};

}  // namespace game
