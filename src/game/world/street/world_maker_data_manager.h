#pragma once

#include "game/core/flow/scene_types.h"

namespace game {

ENGINE_ENUM(WorldMakerStreetType, None, S1);
/// The layouts that a house can have.
ENGINE_ENUM(WorldMakerBuildingType, None, B1, B2);

struct MakerStreetData {
  /// From left to right.
  std::vector<std::string> MakerHouseIDs;

  ENGINE_RECORD(MakerStreetData, MakerHouseIDs);
};

struct MakerLevelData {
  /// The number of its slot in the house.
  int ID = 0;
  game::LevelType LevelType = game::LevelType::None;

  ENGINE_RECORD(MakerLevelData, ID, LevelType);
};

struct MakerHouseData {
  /// The scene guid of its plot on the map.
  std::string ID;
  WorldMakerStreetType StreetType = WorldMakerStreetType::None;
  WorldMakerBuildingType BuildingType = WorldMakerBuildingType::None;
  std::vector<MakerLevelData> MakerLevelsData;

  ENGINE_RECORD(MakerHouseData, ID, StreetType, BuildingType, MakerLevelsData);
};

/// The store of the houses that the player built, and which of them is being visited.
namespace WorldMakerDataManager {

/// Where the houses' levels are saved, among the folders of the other levels.
inline constexpr std::string_view kSaveFolder = "Maker";

inline PerRun<std::string> CurrentMakerHouseID;
inline PerRun<WorldMakerStreetType> CurrentMakerStreetType{WorldMakerStreetType::None};
inline PerRun<WorldMakerBuildingType> CurrentMakerBuildingType{WorldMakerBuildingType::None};
inline PerRun<int> CurrentMakerLevelID{0};
/// The street opens in order to build on the current plot.
inline PerRun<bool> IsCurrentlyBuilding{false};

void SetCurrentMakerHouseData(std::string houseID, WorldMakerStreetType streetType);

std::optional<MakerStreetData> TryLoadMakerStreetData(WorldMakerStreetType streetType);
void SaveMakerStreetData(WorldMakerStreetType streetType, const MakerStreetData& street);
void SaveMakerHouseIDToMakerStreetData(WorldMakerStreetType streetType, const std::string& houseID);
void DeleteMakerStreetData(WorldMakerStreetType streetType);

/// With `validateData` the street must exist, though it need not list the house.
std::optional<MakerHouseData> TryLoadMakerHouseData(WorldMakerStreetType streetType, std::string_view houseID,
                                                    bool validateData);
/// Also adds the house to its street.
void SaveMakerHouseData(const std::string& houseID, WorldMakerStreetType streetType,
                        WorldMakerBuildingType buildingType, std::vector<MakerLevelData> levels);
/// With the saves and pictures of its levels. False unless the street lists it and it has a record.
bool TryDeleteMakerHouseData(WorldMakerStreetType streetType, const std::string& houseID);
void DeleteAllMakerData();

std::string GetUniqueMakerLevelSceneIDSuffix(std::string_view houseID, int levelID);
std::string GetUniqueMakerLevelSceneID(LevelType levelType, std::string_view houseID, int levelID);

}  // namespace WorldMakerDataManager

}  // namespace game
