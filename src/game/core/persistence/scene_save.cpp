/*
 * Turns the JSON text of a scene's save into records and prefab copies, and back again. Parse
 * demands the scene objects and treats the other members as optional. Single entries that it
 * cannot use are skipped and noted in isIncomplete, which lets a caller tell a partial read from a
 * full one. ToText writes the same keys, but not that flag.
 */
#include "game/core/persistence/scene_save.h"

namespace game {

namespace {

constexpr std::string_view PREFABS_KEY = "Prefabs";
constexpr std::string_view SCENE_OBJECTS_KEY = "SceneObjects";
constexpr std::string_view NEW_AND_SYNCED_SCENE_GUIDS_KEY = "NewAndSyncedSceneObjects";
constexpr std::string_view BUILD_NUMBER_KEY = "BuildNumber";

constexpr std::string_view kNoGuid = "sceneGuid is null or empty!";

void LeaveOut(SceneSave& save, std::string_view reason) {
  Log::Write(LogLevel::Error, reason);
  save.isIncomplete = true;
}

void ReadSceneObjects(SceneSave& save, const DataReader& sceneObjects) {
  sceneObjects.ForEachMember([&](const std::string& sceneGuid, const DataReader& records) {
    if (sceneGuid.empty()) {
      LeaveOut(save, kNoGuid);
    } else if (records.IsObject()) {
      const PersistentData& allData = save.sceneObjects[sceneGuid] = PDUtils::ReadData(records);
      // A key without a text marks the save as incomplete, yet stays in the map. The |= keeps a
      // flag that an earlier entry has set.
      for (const auto& [key, text] : allData) save.isIncomplete |= !text;
    } else {
      save.isIncomplete = true;
    }
  });
}

void ReadPrefabs(SceneSave& save, const DataReader& prefabs) {
  if (!prefabs.IsObject()) return LeaveOut(save, "prefabDataObject is not of type Dictionary<string, object>!");
  prefabs.ForEachMember([&](const std::string& prefabGuid, const DataReader& copies) {
    // Ends this call of the lambda alone, so the lists of the other prefabs are still read.
    if (!copies.IsList()) return LeaveOut(save, "pair.Value is not of type List<object>!");
    for (size_t i = 0; i < copies.GetSize(); ++i) {
      if (copies[i].IsText()) {
        save.prefabs[prefabGuid].push_back(copies[i].AsText());
      } else {
        save.isIncomplete = true;
      }
    }
  });
}

}  // namespace

SceneSave SceneSave::Parse(std::string_view text) {
  const DataDocument document = DataDocument::FromText(text);
  const DataReader root = document.GetRoot();

  SceneSave save;
  // Required: a file without it, read as one without records, would empty the room.
  ReadSceneObjects(save, root[SCENE_OBJECTS_KEY]);
  if (const auto prefabs = root.Find(PREFABS_KEY)) ReadPrefabs(save, *prefabs);
  // A build number of another type counts as absent, without a log entry.
  if (const auto build = root.Find(BUILD_NUMBER_KEY); build && build->IsInteger()) save.buildNumber = build->As<int>();
  if (const auto guids = root.Find(NEW_AND_SYNCED_SCENE_GUIDS_KEY); guids && guids->IsList()) {
    guids->ReadInto(save.newAndSyncedSceneGuids);
    // Remove tells whether the empty guid was in the set. The other guids stay in use.
    if (save.newAndSyncedSceneGuids->Remove("")) LeaveOut(save, kNoGuid);
  }
  return save;
}

std::string SceneSave::ToText() const {
  const auto json = NewJson();
  const DataWriter root(*json);
  root.AddMember(PREFABS_KEY).Write(prefabs);
  root.AddMember(SCENE_OBJECTS_KEY).Write(sceneObjects);
  // Written only when there is a value, so that Parse finds the member absent again.
  if (newAndSyncedSceneGuids) root.AddMember(NEW_AND_SYNCED_SCENE_GUIDS_KEY).Write(newAndSyncedSceneGuids);
  if (buildNumber) root.AddMember(BUILD_NUMBER_KEY).Write(buildNumber);
  return WriteJson(*json);
}

}  // namespace game
