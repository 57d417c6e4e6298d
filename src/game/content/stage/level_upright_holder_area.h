#pragma once

#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace game {

/// A holder of one thing of its own kind, such as a stand or a slot in the rocks. It stands the thing upright as it
/// goes in, and at once when the place opens with it there, and lets it lie as it will once it is taken.
class LevelUprightHolderArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelUprightHolderArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
  void OnItemBeginDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;

 protected:
  void OnLevelPostInit() override;

  /// Whether it is the kind that this holds.
  virtual bool Holds(LevelItem& /*item*/) const { return false; }
  /// Turns what it holds upright, with a short turn or at once.
  virtual void StandUp(LevelItem& /*item*/, bool /*isSnap*/) {}
};

}  // namespace game
