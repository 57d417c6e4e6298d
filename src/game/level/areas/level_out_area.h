#pragma once

#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// Where the level ends. An item let go here slides back over the nearest floor, and drops.
class LevelOutArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelOutArea);

 public:
  bool TryAffect(LevelItem& item);
};

}  // namespace game
