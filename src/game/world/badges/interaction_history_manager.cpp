/*
 * Remembers which buildings were known at the first run and which were entered since, and derives
 * the "new" marks from both. The record is loaded on first access and shared by the static methods
 * for the whole run. Reads go through EnsureData and changes through ChangeData, which also flags
 * the record for saving. OnStart notices an update by comparing the number of known buildings with
 * the stored one.
 */
#include "game/world/badges/interaction_history_manager.h"

#include "framework/app/game_settings.h"
#include "framework/app/manager.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/record_files.h"

namespace game {

namespace {

constexpr std::string_view kFileName = "Wenzo_World_InteractionHistory";

struct Data {
  /// Of the first run; 0 until then.
  int gameBuildNumber = 0;
  bool shouldShowNewIconInHome = false;
  // The count of known buildings when it last grew; it is not lowered if buildings disappear.
  int lastHomeNewIconBuildingsCount = 0;
  std::vector<WorldBuildingType> interactedBuildingIds;
  // The baseline: these never count as new, even if the player has not entered them.
  std::vector<WorldBuildingType> buildingIdsAtFirstOpen;

  ENGINE_RECORD(Data, gameBuildNumber, shouldShowNewIconInHome, lastHomeNewIconBuildingsCount, interactedBuildingIds,
                buildingIdsAtFirstOpen);
};

PerRun<std::optional<Data>> history;
PerRun<bool> isDirty{false};

const Data& EnsureData() {
  std::optional<Data>& data = *history;
  // Without a readable file the defaults apply, and their build number of 0 makes OnStart treat
  // this as a first run.
  if (!data) data = Utils::TryLoadSerializableClassFromTextFile<Data>(kFileName).value_or(Data());
  return *data;
}

Data& ChangeData() {
  // Fills the optional, which the return below dereferences.
  EnsureData();
  *isDirty = true;
  return **history;
}

std::vector<WorldBuildingType> GetKnownBuildings() {
  std::vector<WorldBuildingType> buildings = EnumValues<WorldBuildingType>();
  // Buildings with this suffix stay out of both the count and the baseline, so they can still be
  // announced once they lose it.
  std::erase_if(buildings, [](WorldBuildingType building) { return ToString(building).ends_with("__NOTREADY"); });
  return buildings;
}

}  // namespace

REGISTER_COMPONENT(InteractionHistoryManager, Component);

void InteractionHistoryManager::OnCreate() { BecomeTheInstance(*this, Instance); }

void InteractionHistoryManager::OnStart() {
  const std::vector<WorldBuildingType> known = GetKnownBuildings();
  const bool isFirstRun = EnsureData().gameBuildNumber == 0;
  // With 10 stored, 10 known buildings change nothing, while 12 store the new count and raise the
  // icon.
  if (!isFirstRun && EnsureData().lastHomeNewIconBuildingsCount >= Count(known)) return;

  Data& data = ChangeData();
  data.lastHomeNewIconBuildingsCount = Count(known);
  if (isFirstRun) {
    data.buildingIdsAtFirstOpen = known;
    data.gameBuildNumber = SettingsManager::MainSettings().bundleVersionCode;
  } else {
    data.shouldShowNewIconInHome = true;
  }
}

void InteractionHistoryManager::OnAppPause(bool isPaused) {
  if (isPaused) SaveDataIfNeeded();
}

bool InteractionHistoryManager::ShouldShowNewIconInHome() { return EnsureData().shouldShowNewIconInHome; }

void InteractionHistoryManager::OnClickHomePlayButton() {
  // The check avoids flagging the record for saving when nothing changes.
  if (ShouldShowNewIconInHome()) ChangeData().shouldShowNewIconInHome = false;
}

bool InteractionHistoryManager::IsNewBuilding(WorldBuildingType building) {
  const Data& data = EnsureData();
  return !Contains(data.buildingIdsAtFirstOpen, building) && !Contains(data.interactedBuildingIds, building);
}

void InteractionHistoryManager::MarkBuildingAsInteracted(WorldBuildingType building) {
  // Keeps duplicates and baseline buildings out of the list, so each building is added at most
  // once.
  if (IsNewBuilding(building)) ChangeData().interactedBuildingIds.push_back(building);
}

void InteractionHistoryManager::SaveDataIfNeeded() {
  // The flag is cleared only after a successful write, so a failed one is tried again on the next
  // call.
  if (*isDirty && FileManager::instance->SaveTextFile(kFileName, ToJson(EnsureData()))) *isDirty = false;
}

}  // namespace game
