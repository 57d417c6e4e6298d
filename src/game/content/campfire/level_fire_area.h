#pragma once

#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// Flames that a cooking stick roasts its food over, and that a fire extinguisher puts out.
class LevelFireArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelFireArea);

 public:
  /// A fire that can go out says so here; a plain one burns on.
  virtual void Extinguish() {}
};

}  // namespace game
