/*
 * Keeps streets and houses as JSON in StoredSettings, with one key for each street and one for
 * each house. A street's record holds just the ids of its houses, while layout and levels are in
 * the house's own record. Saving a house also lists it in its street. Deleting one takes it off
 * that list first, and then clears its level files, its guests and its record.
 */
#include "game/world/street/world_maker_data_manager.h"

#include "engine/storage/stored_settings.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/encodings.h"
#include "framework/utils/stored_data.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/characters/level_character_data.h"
#include "game/level/pictures/level_screenshot_manager.h"

namespace game::WorldMakerDataManager {

namespace {

// The enum's name is part of the key, as in WorldMakerStreetData_S1, so renaming a value would
// lose the streets already saved under it.
std::string StreetKey(WorldMakerStreetType streetType) { return "WorldMakerStreetData_" + ToString(streetType); }
// The street is not part of this key, so a house id must be unique across all streets.
std::string HouseKey(std::string_view houseID) { return fmt::format("WorldMakerHouseData_{}", houseID); }

void DeleteLevelFiles(const std::string& sceneID) {
  FileManager::instance->DeleteTexture(fmt::format("{}{}", sceneID, LevelScreenshotManager::TEXTURE_SUFFIX));
  LevelScreenshotManager::ForgetTimeOfDay(sceneID);
  try {
    FileManager::instance->GetFolder().Delete(
        fmt::format("{}{}/{}", PersistentDataManager::FOLDER_BASE, kSaveFolder, sceneID));
  } catch (const StorageError& error) {
    Log::Error("TryDeleteMakerHouseData: [{}]", error.what());
  }
}

/// The characters who were left in a room go back to the phone with what they carry, or they would be nowhere.
void SendGuestsToThePhone(const std::vector<std::string>& sceneIDs) {
  for (const int id : LevelCharacterData::TryGetListOfIds().value_or(std::vector<int>())) {
    std::optional<LevelCharacterData> whereabouts = LevelCharacterData::TryGetData(id);
    if (!whereabouts || !Contains(sceneIDs, whereabouts->gameSceneId)) continue;
    whereabouts->gameSceneId.clear();
    whereabouts->Save();
  }
}

}  // namespace

void SetCurrentMakerHouseData(std::string houseID, WorldMakerStreetType streetType) {
  *CurrentMakerHouseID = std::move(houseID);
  *CurrentMakerStreetType = streetType;
}

std::optional<MakerStreetData> TryLoadMakerStreetData(WorldMakerStreetType streetType) {
  return Utils::TryLoadSerializableClassFromStoredSettings<MakerStreetData>(StreetKey(streetType));
}

void SaveMakerStreetData(WorldMakerStreetType streetType, const MakerStreetData& street) {
  StoredSettings::SetString(StreetKey(streetType), ToJson(street));
}

void SaveMakerHouseIDToMakerStreetData(WorldMakerStreetType streetType, const std::string& houseID) {
  MakerStreetData street = TryLoadMakerStreetData(streetType).value_or(MakerStreetData());
  // A house that is already listed keeps its place, and the street is not written again.
  if (AddUnique(street.MakerHouseIDs, houseID)) SaveMakerStreetData(streetType, street);
}

void DeleteMakerStreetData(WorldMakerStreetType streetType) { StoredSettings::SetString(StreetKey(streetType), ""); }

std::optional<MakerHouseData> TryLoadMakerHouseData(WorldMakerStreetType streetType, std::string_view houseID,
                                                    bool validateData) {
  // The street type serves only this check. The record itself is found by the house id alone.
  if (validateData && !TryLoadMakerStreetData(streetType)) return {};
  return Utils::TryLoadSerializableClassFromStoredSettings<MakerHouseData>(HouseKey(houseID));
}

void SaveMakerHouseData(const std::string& houseID, WorldMakerStreetType streetType,
                        WorldMakerBuildingType buildingType, std::vector<MakerLevelData> levels) {
  // This replaces the whole record, so the caller must pass all levels and not just the changed
  // ones. The house is written before its street lists it, so a stop in between leaves no listed
  // house without a record.
  StoredSettings::SetString(HouseKey(houseID),
                            ToJson(MakerHouseData{houseID, streetType, buildingType, std::move(levels)}));
  SaveMakerHouseIDToMakerStreetData(streetType, houseID);
}

bool TryDeleteMakerHouseData(WorldMakerStreetType streetType, const std::string& houseID) {
  std::optional<MakerStreetData> street = TryLoadMakerStreetData(streetType);
  if (!street || !RemoveFirst(street->MakerHouseIDs, houseID)) return false;
  SaveMakerStreetData(streetType, *street);

  const std::optional<MakerHouseData> house = TryLoadMakerHouseData(streetType, houseID, false);
  // By now the id is off the street's list and saved so. False here therefore doesn't mean that
  // nothing changed.
  if (!house) return false;
  std::vector<std::string> sceneIDs;
  for (const MakerLevelData& level : house->MakerLevelsData) {
    sceneIDs.push_back(GetUniqueMakerLevelSceneID(level.LevelType, houseID, level.ID));
    DeleteLevelFiles(sceneIDs.back());
  }
  // The ids of all the levels are gathered first, so that the characters are loaded and checked
  // once for the house and not once for each level.
  SendGuestsToThePhone(sceneIDs);
  StoredSettings::SetString(HouseKey(houseID), "");
  return true;
}

void DeleteAllMakerData() {
  for (const WorldMakerStreetType streetType : EnumValues<WorldMakerStreetType>()) {
    const MakerStreetData street = TryLoadMakerStreetData(streetType).value_or(MakerStreetData());
    // The loop runs over a list loaded beforehand, since each deletion rewrites the stored one.
    for (const std::string& houseID : street.MakerHouseIDs) TryDeleteMakerHouseData(streetType, houseID);
    DeleteMakerStreetData(streetType);
  }
}

std::string GetUniqueMakerLevelSceneIDSuffix(std::string_view houseID, int levelID) {
  // The hash has a fixed length, so house and level can't run into each other. Joined plainly,
  // house "a1" with level 2 and house "a" with level 12 would both give "a12".
  return Utils::CalculateMD5Hash(houseID) + std::to_string(levelID);
}

std::string GetUniqueMakerLevelSceneID(LevelType levelType, std::string_view houseID, int levelID) {
  return GameSceneManager::CreateSceneId(GetSceneName(levelType), GetUniqueMakerLevelSceneIDSuffix(houseID, levelID));
}

}  // namespace game::WorldMakerDataManager
