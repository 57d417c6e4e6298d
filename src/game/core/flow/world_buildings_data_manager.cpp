/*
 * Keeps one level per building in the stored settings, both written by name, so renaming an
 * enumerator loses touch with what was stored under the old name.
 */
#include "game/core/flow/world_buildings_data_manager.h"

#include "engine/storage/stored_settings.h"

namespace game {

namespace {
// `Hotdog_L4` gives "WorldBuildingData_Hotdog_L4".
std::string KeyOf(WorldBuildingType buildingType) { return "WorldBuildingData_" + ToString(buildingType); }
}  // namespace

std::optional<LevelType> WorldBuildingsDataManager::TryLoadBuildingData(WorldBuildingType buildingType) {
  return ParseEnum<LevelType>(StoredSettings::GetString(KeyOf(buildingType)));
}

void WorldBuildingsDataManager::SaveBuildingData(WorldBuildingType buildingType, LevelType levelType) {
  StoredSettings::SetString(KeyOf(buildingType), ToString(levelType));
}

}  // namespace game
