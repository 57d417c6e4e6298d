#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// The drum of a washing machine: clothes may lie on top of each other in it, and pets never go in.
class LevelWashingMachineInsideDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelWashingMachineInsideDropArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
  bool ShouldAllowOverlappingItems() const override { return true; }
};

}  // namespace game
