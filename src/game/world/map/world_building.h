#pragma once

#include "game/core/flow/world_buildings_data_manager.h"
#include "game/world/map/world_enterable_entity.h"

namespace game {

/// Opens the level that was last visited in it. It gives a little hop now and then, to ask for a tap.
class WorldBuilding : public WorldEnterableEntity {
  ENGINE_TYPE(WorldBuilding);

 public:
  WorldBuildingType GetBuildingType() const { return _buildingType; }
  LevelType GetDefaultLevelType() const { return _defaultLevelType; }

 private:
  void OnStart() override;
  void OnPointerClickInternal() override;
  void StretchAfterAWhile();

  // Settings
  Ref<SceneObject> _view;
  WorldBuildingType _buildingType = WorldBuildingType::None;
  LevelType _defaultLevelType = LevelType::None;
};

}  // namespace game
