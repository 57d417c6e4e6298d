#pragma once

#include "game/core/flow/scene_types.h"

namespace game {

/// The buildings of the world map. Their numbers are stored and sent.
ENGINE_ENUM(WorldBuildingType, None, GirlsHouse_Z1B1, DEPRECATED_TrainStation, Cabin_Z2B5, Campsite_Z2B1, Lake_Z2B2,
            TalentShow_Z2B4, Treetop_Z2B3, MiniYogaStudio_Z1B2, MiniBasketball_Z1B3, MiniBarbershop_Z1B5,
            Supermarket_Z1B4, Luxury_Z1B3, Hotdog_L4 = 15, Pizza_L3, Fashionshop_L2, Kawaiishop_L5, Shoeshop_L6,
            TrainStation, Hatshop_L7, Mall_L8, School_L11, Pharmacy_L17, Icecreamshop_L16);

/// Remembers the level that was last visited in each building.
namespace WorldBuildingsDataManager {
std::optional<LevelType> TryLoadBuildingData(WorldBuildingType buildingType);
void SaveBuildingData(WorldBuildingType buildingType, LevelType levelType);
}  // namespace WorldBuildingsDataManager

}  // namespace game
