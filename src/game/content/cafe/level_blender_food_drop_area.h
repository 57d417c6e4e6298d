#pragma once

#include "game/level/areas/drop/level_kitchen_drop_areas.h"

namespace game {

class LevelSpineBlender;

/// The jar of a `LevelSpineBlender`. Food that falls in goes under the lid, and blending shrinks it away.
class LevelBlenderFoodDropArea : public LevelFoodOnlyDropArea {
  ENGINE_TYPE(LevelBlenderFoodDropArea);

 public:
  void OnItemBeginDrop(LevelItem& item) override;
  void OnItemEndDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;
  /// What lies in the jar can no longer be touched, and is gone once it has shrunk to nothing.
  void OnBlenderBlending();

 protected:
  void OnLevelPostInit() override;

 private:
  /// Food in the jar holds nothing on itself: a plate that falls in lets go of what lay on it.
  static void DisableDropAreasUnder(LevelItem& item);

  // Settings
  Ref<LevelSpineBlender> _blender;

  /// Those that are falling in, over which the lid is drawn behind them.
  int _itemsCounter = 0;
};

}  // namespace game
