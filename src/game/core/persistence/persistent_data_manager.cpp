/*
 * Writes the active scene's state to a file and rebuilds the scene from it. Saving collects the
 * text through SceneState and writes it; loading takes the file's text, or the default data if
 * that is empty, and hands the parsed save to Restore. _didLoad holds back the automatic saves
 * until a load has begun, and _mustKeepFile blocks writes over a save that could be neither loaded
 * nor copied. The keep list lives in memory for the run and reaches the settings only through
 * StoreKeepList.
 */
#include "game/core/persistence/persistent_data_manager.h"

#include "framework/app/settings_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/logging.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/save_files.h"
#include "game/core/persistence/scene_state.h"
#include "game/core/persistence/separated_pd_manager.h"

namespace game {

REGISTER_COMPONENT(PersistentDataManager, Component);

namespace {

constexpr std::string_view kKeepListKey = PersistentDataManager::KEEP_OBJECTS_ON_LOAD_LIST_SETTINGS_KEY;

struct StringList {
  OrderedSet<std::string> list;

  ENGINE_RECORD(StringList, list);
};

PerRun<std::optional<StringList>> keepSceneObjectsOnLoad;

OrderedSet<std::string>& GetKeepList() {
  if (!keepSceneObjectsOnLoad.has_value()) {
    keepSceneObjectsOnLoad.emplace(
        Utils::TryLoadSerializableClassFromStoredSettings<StringList>(kKeepListKey).value_or(StringList()));
  }
  return keepSceneObjectsOnLoad->list;
}

void StoreKeepList() { StoredSettings::SetString(kKeepListKey, ToJson(StringList{GetKeepList()})); }

int GetBuildNumber() { return SettingsManager::MainSettings().bundleVersionCode; }

std::string GetSceneFolder() {
  const std::optional<std::string> name = PersistentDataManager::OverrideGetFolderNameAction();
  // With no name from the hook this gives "/PersistantData/Levels/Regular/", to which the scene id
  // is added as the file's name.
  return fmt::format("{}{}/", PersistentDataManager::FOLDER_BASE, name ? *name : PersistentDataManager::REGULR_FOLDER);
}

/// Empty when there is no save, and none when the disk does not give it out.
std::optional<std::string> ReadSceneFile(const std::string& name) {
  const FileStore files(FileManager::instance->GetFolder(), "TryLoadTextFile");
  // A missing file counts as an empty one, but a failed read gives none, so that LoadProgress can
  // keep the file from being overwritten.
  if (!files.Has(name)) return "";
  std::optional<std::string> text = files.Read(name);
  if (text == "") Log::Info("The save [{}] is empty, so the scene starts as new", name);
  return text;
}

std::string ReadDefaultData() {
  const std::string name =
      PersistentDataManager::OverrideGetCurrentSceneDefaultFileAction().value_or(GameSceneManager::GetCurrentSceneId());
  const auto asset = Resources::TryLoad<TextAsset>(fmt::format("{}{}", PersistentDataManager::DEFAULT_DATA_ROOT, name));
  return asset ? asset->text : "";
}

/// Without default data, the objects stay as the scene made them.
void ApplyDefaultData(const std::vector<std::string>& sceneGuids, const SceneObjectMap& sceneObjects) {
  const std::string text = sceneGuids.empty() ? "" : ReadDefaultData();
  if (text.empty()) return;
  const SceneSave defaults = SceneSave::Parse(text);
  for (const std::string& sceneGuid : sceneGuids) {
    if (const PersistentData* records = defaults.sceneObjects.Find(sceneGuid)) {
      SceneState::ApplyRecords(sceneGuid, *records, sceneObjects,
                               "PersistentDataManager: SetDefaltLevelDataForSceneObjects Failed");
    }
  }
}

}  // namespace

void PersistentDataManager::AddSceneObjectGuidToKeepOnLoad(std::string sceneGuid) {
  GetKeepList().Add(std::move(sceneGuid));
}

std::string PersistentDataManager::GetCurrentSceneFileName() {
  return GetSceneFolder() + GameSceneManager::GetCurrentSceneId();
}

void PersistentDataManager::OnCreate() {
  Instance = this;
  GameSceneManager::OnBeforeSceneLoadStage2Action.Add(this, &PersistentDataManager::SaveProgressIfLoaded);
}

void PersistentDataManager::OnAppPause(bool isPaused) {
  // A scene that is being left has been saved, and the suffix may already be the next scene's.
  if (isPaused && !GameSceneManager::IsLeavingScene()) SaveProgressIfLoaded();
}

void PersistentDataManager::OnTeardown() { PDSceneObject::All.Clear(); }

void PersistentDataManager::SaveProgressIfLoaded() {
  // Before its load, the untouched scene would be written over the child's.
  if (_didLoad) SaveProgress();
}

void PersistentDataManager::SaveProgress() {
  OnPreSaveProgressAction();
  SeparatedPDManager::OnSavePersistentData();
  // The separated data is told of the save only if the scene file was written.
  if (WriteSceneFile(GetSceneText())) SeparatedPDManager::OnSceneSaved();
  StoreKeepList();
  OnPostSaveProgressAction();
}

std::string PersistentDataManager::GetSceneText() const {
  SceneSave save = SceneState::Capture();
  save.newAndSyncedSceneGuids = _newAndSyncedSceneGuids;
  save.buildNumber = GetBuildNumber();
  return save.ToText();
}

bool PersistentDataManager::WriteSceneFile(std::string_view text) const {
  const std::string name = GetCurrentSceneFileName();
  if (!_mustKeepFile) return SaveFiles::Write(name, text);
  Log::Error("The save [{}] could be neither loaded nor copied, so it is not overwritten", name);
  return false;
}

// Leaves an empty text, which LoadProgress treats like a missing file, so the default data applies
// again. While _mustKeepFile is set, this only logs.
void PersistentDataManager::DeleteDataForCurrentScene() { WriteSceneFile(""); }

std::optional<SceneObjectMap> PersistentDataManager::LoadProgress() {
  _didLoad = true;
  const std::string fileName = GetCurrentSceneFileName();
  const std::optional<std::string> file = ReadSceneFile(fileName);
  _mustKeepFile = !file;
  const std::string savedText = file.value_or("");
  const std::string text = savedText.empty() ? ReadDefaultData() : savedText;
  if (text.empty()) {
    _lastLoadedDataBuildNumber = GetBuildNumber();
    return SceneObjectMap();
  }

  std::optional<SceneObjectMap> sceneObjects;
  // Stays true if Parse or Restore throws, since the line that clears it is then not reached.
  bool isDamaged = true;
  try {
    SceneSave save = SceneSave::Parse(text);
    sceneObjects = Restore(save);
    isDamaged = save.isIncomplete;
  } catch (const std::exception& error) {
    Utils::SystemLogException("LoadData Failed: \n\nStringData:\n" + text, error);
  }
  // Damage in the default data leaves no saved text to copy. After a failed read savedText is
  // empty too, so _mustKeepFile stays true from above.
  if (isDamaged && !savedText.empty()) _mustKeepFile = !SaveFiles::KeepDamaged(fileName, savedText);
  OnDataLoadedAction();
  return sceneObjects;
}

// The order matters: the map is built first, placed objects missing from the save are removed,
// Respawn runs, and only then are records applied, so that a record can refer to another object,
// such as a parent, by its guid. Newcomers get default data afterwards, because the save has no
// records for them.
SceneObjectMap PersistentDataManager::Restore(SceneSave& save) {
  _lastLoadedDataBuildNumber = save.buildNumber.value_or(_lastLoadedDataBuildNumber);
  _newAndSyncedSceneGuids = save.newAndSyncedSceneGuids.value_or(OrderedSet<std::string>());

  SceneObjectMap sceneObjects = SceneState::MapSceneObjects();
  // What comes back now stays on the stored list until a save holds it.
  StoreKeepList();
  const std::vector<std::string> newcomers = DestroySceneObjectsThatAreNotInTheSavedData(save, sceneObjects);
  if (!SceneState::Respawn(save, sceneObjects)) save.isIncomplete = true;

  for (const auto& [sceneGuid, records] : save.sceneObjects) {
    // The |= still runs ApplyRecords after an earlier failure, so one object's bad records do not
    // stop the others.
    save.isIncomplete |=
        !SceneState::ApplyRecords(sceneGuid, records, sceneObjects, "PersistentDataManager: SetPersistentData Failed");
  }
  ApplyDefaultData(newcomers, sceneObjects);
  SceneState::Refresh(sceneObjects);
  return sceneObjects;
}

std::vector<std::string> PersistentDataManager::DestroySceneObjectsThatAreNotInTheSavedData(
    const SceneSave& save, SceneObjectMap& sceneObjects) {
  std::vector<std::string> newcomers;
  for (const Ref<PDSceneObject>& sceneObject : sceneObjects.Values()) {
    const std::string& sceneGuid = sceneObject->GetSceneGuid();
    if (save.sceneObjects.Contains(sceneGuid)) continue;

    const Ref<PDPrefab> prefab = sceneObject->GetComponent<PDPrefab>();
    // An object that lacks either component is left in the scene even though the save does not
    // hold it.
    const bool isRemovable = prefab && sceneObject->HasComponent<IHasPersistentData>();
    const bool isNew = isRemovable && sceneObject->HasComponent<PDNewSceneItem>();
    // The keep list is asked first, and a hit there is used up. Otherwise a new item is let in
    // once: the first load adds guid "a" to the synced set and keeps the object; if "a" is later
    // missing from a save whose set holds it, Add gives false and the object is removed.
    if (GetKeepList().Remove(sceneGuid) || (isNew && _newAndSyncedSceneGuids->Add(sceneGuid))) {
      newcomers.push_back(sceneGuid);
    } else if (isRemovable) {
      SceneState::RemovePlacedObject(*prefab, sceneObjects);
    }
  }
  return newcomers;
}

}  // namespace game
