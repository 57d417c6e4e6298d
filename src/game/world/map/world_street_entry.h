#pragma once

#include "game/world/map/world_enterable_entity.h"
#include "game/world/street/world_maker_data_manager.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A plot of the map, which shows the house that was built on it and leads to the street.
/// The guid of its `PDSceneObject` is the house's id.
class WorldStreetEntry : public WorldEnterableEntity {
  ENGINE_TYPE(WorldStreetEntry);

 private:
  void OnStart() override;
  void OnPointerClickInternal() override;
  const std::string& GetHouseID() const;

  // Settings
  WorldMakerStreetType _streetType = WorldMakerStreetType::S1;
  Ref<SpriteRenderer> _house;
  Ref<SpriteRenderer> _nightLight;

  bool _isBuilt = false;
};

}  // namespace game
