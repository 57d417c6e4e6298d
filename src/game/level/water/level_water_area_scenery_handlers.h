#pragma once

#include "game/level/water/level_water_area_item_handler_base.h"

namespace game {

/// Scenery that bobs in the water above it in the hierarchy, as a buoy does.
class LevelWaterAreaStationaryItemHandler : public LevelWaterAreaItemHandlerBase {
  ENGINE_TYPE(LevelWaterAreaStationaryItemHandler);

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void Init();

  // Settings
  /// The items on it are drawn as in the water too.
  bool _initChildrenLevelItems = false;
};

/// Scenery that stands on the bottom, wet up to the top of the water. The water initialises it.
class LevelWaterAreaDeepStationaryItemHandler : public LevelWaterAreaItemHandlerBase {
  ENGINE_TYPE(LevelWaterAreaDeepStationaryItemHandler);

 public:
  void Init(LevelWaterArea& waterArea);

 private:
  // Settings
  float _waterLineXOffset = 0;
};

}  // namespace game
